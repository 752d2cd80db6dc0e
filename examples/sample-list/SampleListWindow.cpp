/*
 * Sets up a company list on top of the list base: the constructor gives the inherited MainTable
 * its SQL and connects a new grid to it through the inherited DS_MainTable. The grid is then
 * handed back to the base through cxGridTV and bindHeaderClick. B_LocalizaClick lets the base act
 * first and then reruns the query.
 */
#include "SampleListWindow.h"

#include <widgets/GridColumn.h>
#include <widgets/GridStyle.h>
#include <widgets/GridTableView.h>

#include <QVBoxLayout>

SampleListWindow::SampleListWindow(QWidget *parent)
    : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_SampleList"));
    MainTable.setSql({QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CIDADE, UF, CGC"),
                      QStringLiteral("FROM KORVA_FIS.EMPRESA"),
                      QStringLiteral("/* Clausula WHERE */"),
                      QStringLiteral("/* Clausula ORDER BY */"),
                      QStringLiteral("ORDER BY \"CODIGO_EMPRESA\"")});

    auto *layout = new QVBoxLayout(Body());
    layout->setContentsMargins(0, 0, 0, 0);
    cxGrid1DBTableView1 = new widgets::GridTableView(Body());
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setGridStyle(widgets::GridStyle::windowsStandard());
    cxGrid1DBTableView1->setDataSource(&DS_MainTable);
    cxGrid1DBTableView1->addColumn(QStringLiteral("Código"), QStringLiteral("CODIGO_EMPRESA"), 50);
    cxGrid1DBTableView1->addColumn(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260);
    cxGrid1DBTableView1->addColumn(QStringLiteral("Nome Fantasia"), QStringLiteral("NOME_FANTASIA"), 170);
    cxGrid1DBTableView1->addColumn(QStringLiteral("Cidade"), QStringLiteral("CIDADE"), 110);
    cxGrid1DBTableView1->addColumn(QStringLiteral("UF"), QStringLiteral("UF"), 30);
    // The field name must match the selected column, CGC; only the caption says CNPJ.
    cxGrid1DBTableView1->addColumn(QStringLiteral("CNPJ"), QStringLiteral("CGC"), 110);
    cxGrid1DBTableView1->setFooterVisible(true);
    cxGrid1DBTableView1->column(0)->setFooterCount(QStringLiteral("Total:,0"));
    // The declared widths add up to 730, while the window opens 760 wide.
    cxGrid1DBTableView1->setColumnsFillWidth(true);
    layout->addWidget(cxGrid1DBTableView1);
    cxGridTV = cxGrid1DBTableView1;
    bindHeaderClick(cxGrid1DBTableView1);

    resize(760, 360);
    // The class is named because virtual dispatch in a constructor would not reach a further
    // derived class anyway.
    SampleListWindow::retranslateUi();
}

void SampleListWindow::retranslateUi()
{
    TF_EntryGrid5::retranslateUi();
    setWindowTitle(QStringLiteral("Empresas"));
}

void SampleListWindow::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    // An open result is closed first, so that open runs the SQL again and the grid gets current
    // rows.
    MainTable.close();
    MainTable.open();
}
