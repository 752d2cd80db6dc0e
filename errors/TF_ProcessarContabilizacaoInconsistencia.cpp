/*
 * Shows the result of one query in a grid and prints that same query through a report. The
 * constructor wires the parts once, in dependency order: toolbar button, query and data source,
 * grid columns, report, then the texts. The company and period strings are filled there too, but
 * they reach the report only through its BeforePrint hook, so a value changed before printing
 * still appears on paper. An event filter on the grid's viewport lets the description column
 * follow the window's width.
 */
#include "TF_ProcessarContabilizacaoInconsistencia.h"
#include "ui_TF_ProcessarContabilizacaoInconsistencia.h"

#include "ErrorStatements.h"

#include <data/Query.h>
#include <frame/DatabaseAlias.h>
#include <frame/FormatSettings.h>
#include <frame/GlobalFunctions.h>
#include <widgets/DataSource.h>
#include <widgets/GridColumn.h>
#include <widgets/GridColumnTable.h>
#include <widgets/GridTableView.h>
#include <widgets/SpeedButton.h>
#include <widgets/ToolbarStrip.h>

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>

namespace errors {

TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// A small printer drawn in navy: paper on top, the body, the sheet coming out.
QIcon printerGlyph()
{
    QPixmap pixmap(16, 16);
    // A new pixmap holds undefined pixels; without this fill the area around the drawing would
    // show garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0, 0, 128));
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 7, 4);
    painter.setBrush(QColor(192, 192, 192));
    // Drawing order gives the depth: the body covers the paper's bottom edge at row 5, and the
    // sheet drawn next covers the body from row 9 down.
    painter.drawRect(1, 5, 13, 6);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 9, 7, 5);
    return QIcon(pixmap);
}

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : framework::TF_Single_Form5(parent)
    , ui(std::make_unique<Ui::TF_ProcessarContabilizacaoInconsistencia>())
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    ui->setupUi(Body());
    resize(820, 420);

    Panel_ToolBar()->addSeparator(QStringLiteral("Template_Separator2"), widgets::ToolbarStrip::SeparatorKind::Divider);
    // Caption and tool tip stay empty here because retranslateUi sets them at the end of the
    // constructor.
    m_imprime = Panel_ToolBar()->addButton(QStringLiteral("B_Imprime"), QString(), QString(), printerGlyph());
    bindClick(m_imprime, [this] { B_ImprimeClick(); });

    Q_Inconsistencia = new data::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setDatabaseName(frame::databaseAlias());
    Q_Inconsistencia->setSql(Statements::inconsistencias());
    DS_Inconsistencia = new widgets::DataSource(Q_Inconsistencia, this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));

    widgets::GridTableView *grdInconsistencia = ui->grdInconsistencia;
    grdInconsistencia->setDataSource(DS_Inconsistencia);
    colunasDaGrade().build(grdInconsistencia);
    grdInconsistencia->setHeaderAlignment(Qt::AlignCenter);
    grdInconsistencia->setFooterVisible(true);
    grdInconsistencia->viewport()->installEventFilter(this);

    // The report is given the grid's own query. As a member it is destroyed before the QObject
    // base deletes its children, the query among them.
    Relatorio = std::make_unique<RelatorioInconsistencia>(Q_Inconsistencia);
    Relatorio->BeforePrint = [this] { RelatorioBeforePrint(); };

    sEmpresaContabil = frame::NomeEmpresa(frame::EmpresaAtual());
    // Both ends are the server's date, not the workstation's, so with the default format 5 March
    // 2024 gives "05/03/2024 a 05/03/2024".
    const QString inicio = frame::FormatSettings::dateToText(frame::DataServidor());
    const QString fim = frame::FormatSettings::dateToText(frame::DataServidor());
    sPeriodoContabil = inicio + QStringLiteral(" a ") + fim;

    // Comes last because it writes to the button and the grid columns, which must exist by now.
    retranslateUi();
}

// Defined here because deleting the Ui object needs its full type, which the header only forward
// declares.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

widgets::GridTableView *TF_ProcessarContabilizacaoInconsistencia::grdInconsistencia() const
{
    return ui->grdInconsistencia;
}

const widgets::GridColumnTable &TF_ProcessarContabilizacaoInconsistencia::colunasDaGrade()
{
    // Built on first use and shared by build and retranslate, so columns and captions stay in
    // step. QT_TR_NOOP only marks the captions for extraction; the class name is the context under
    // which they are looked up.
    static const widgets::GridColumnTable colunas{
        staticMetaObject.className(),
        {},
        {
            {.field = "CODIGO_EMPRESA", .width = 76, .caption = QT_TR_NOOP("Empresa"), .footerCount = "Total:,0"},
            {.field = "DATA", .width = 74, .caption = QT_TR_NOOP("Data")},
            {.field = "CHAVE", .width = 69, .caption = QT_TR_NOOP("Chave")},
            {.field = "ESPECIE", .width = 126, .caption = QT_TR_NOOP("Espécie")},
            {.field = "DOCUMENTO", .width = 146, .caption = QT_TR_NOOP("Documento")},
            {.field = "DESCRICAO", .width = 300, .caption = QT_TR_NOOP("Descrição")},
        },
    };
    return colunas;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // A printer set from outside takes precedence; otherwise a local one is used that lives just
    // until print returns.
    if (m_printer) {
        Relatorio->print(m_printer);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    Relatorio->print(&printer);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    Relatorio->lblEmpresa = sEmpresaContabil;
    Relatorio->lblPeriodo = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::fitDescriptionColumn()
{
    // The description takes the width the other columns leave.
    int used = 0;
    widgets::GridTableView *grdInconsistencia = ui->grdInconsistencia;
    const auto columns = grdInconsistencia->columns();
    for (widgets::GridColumn *c : columns) {
        // Hidden columns take no room, so their widths are left out of the sum.
        if (c->fieldName() != QLatin1String("DESCRICAO") && c->isVisible())
            used += c->width();
    }
    // With the declared widths the other columns use 491, so a viewport of 800 leaves 309. A
    // viewport of 550 would leave 59, and the floor of 100 applies instead.
    const int rest = grdInconsistencia->viewport()->width() - used;
    if (widgets::GridColumn *description = grdInconsistencia->columnByField(QStringLiteral("DESCRICAO")))
        description->setWidth(qMax(100, rest));
}

bool TF_ProcessarContabilizacaoInconsistencia::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->grdInconsistencia->viewport() && event->type() == QEvent::Resize)
        fitDescriptionColumn();
    // The resize is passed on, not swallowed, so the base class still sees the event.
    return framework::TF_Single_Form5::eventFilter(watched, event);
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    framework::TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Inconsistências Contábeis"));
    m_imprime->setCaption(tr("&Imprime"));
    m_imprime->setToolTip(tr("Imprimir o relatório"));
    colunasDaGrade().retranslate(ui->grdInconsistencia);
}

} // namespace errors
