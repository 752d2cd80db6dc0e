#include "TF_PesquisaGlobal.h"

#include "QueryCloser.h"
#include "SearchText.h"
#include "Texts.h"

#include <data/Abort.h>
#include <data/Field.h>
#include <data/Query.h>
#include <widgets/DBGrid.h>
#include <widgets/HourglassGuard.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

#include <stdexcept>
#include <utility>

namespace lookup {

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent)
    : LookupDialog(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioButton1 = new QRadioButton(Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    B_Pesquisa = new widgets::SpeedButton(QStringLiteral("B_Pesquisa"), QString(), QString(), Panel1);
    row->addWidget(Label1);
    row->addWidget(Word_Search, 1);
    row->addWidget(RadioButton1);
    row->addWidget(RadioButton2);
    row->addWidget(RadioButton3);
    row->addWidget(B_Pesquisa);

    body()->addWidget(Panel1);
    body()->addWidget(DBGrid1, 1);

    Pesquisar2 = PopupMenu2->addAction(QString());
    Pesquisar2->setObjectName(QStringLiteral("Pesquisar2"));
    Pesquisar2->setShortcut(QKeySequence(Qt::Key_Return));

    // The grid's menu belongs to the grid alone; the panel has its own.
    setControlMenu(DBGrid1, PopupMenu1);
    setControlMenu(Panel1, PopupMenu2);

    connect(B_Pesquisa, &QAbstractButton::clicked, this, [this] { run([this] { Pesquisa(); }); });
    connect(Pesquisar1, &QAction::triggered, this, [this] { run([this] { Pesquisa(); }); });
    connect(Pesquisar2, &QAction::triggered, this, [this] {
        if (run([this] { Pesquisa(); }) && isVisible())
            DBGrid1->setFocus(Qt::OtherFocusReason);
    });
    connect(DBGrid1, &widgets::DBGrid::titleClicked, this, [this](int column) {
        run([this, column] { OrdenaPorTitulo(column); });
    });

    retranslateUi();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

QString TF_PesquisaGlobal::searchValue() const
{
    const QString text = SearchText::upperAscii(Word_Search->text()).trimmed();
    if (RadioButton2->isChecked())
        return text + QLatin1Char('%');
    if (RadioButton3->isChecked())
        return QLatin1Char('%') + text;
    return QLatin1Char('%') + text + QLatin1Char('%');
}

QVariant TF_PesquisaGlobal::Open()
{
    QueryCloser closer(Query);
    if (exec() != QDialog::Accepted || !Query->isOpen())
        return {};
    if (ResultField < 1 || ResultField > Query->fieldCount())
        throw std::out_of_range(Texts::campoResultadoInexistente(ResultField, Query->fieldCount()).toStdString());
    // With no row every value is null.
    QVariantList row;
    for (int i = 0; i < Query->fieldCount(); ++i)
        row << Query->field(i)->value();
    Results = row;
    return Results.at(ResultField - 1);
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    return index >= 1 && index <= Results.size() ? Results.at(index - 1) : QVariant();
}

void TF_PesquisaGlobal::Pesquisa()
{
    widgets::HourglassGuard hourglass;
    Query->paramByName(wordSearchParameter()).setValue(searchValue());
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::OrdenaPorTitulo(int column)
{
    const QString field = DBGrid1->columnField(column);
    if (field.isEmpty())
        return;
    widgets::HourglassGuard hourglass;

    const QStringList previous = Query->sql();
    std::vector<std::pair<QString, QVariant>> values;
    for (int i = 0; i < Query->params().count(); ++i)
        values.emplace_back(Query->params().at(i).name(), Query->params().at(i).value());
    const auto restoreValues = [&] {
        for (const auto &[name, value] : values) {
            if (data::Param *p = Query->params().findByName(name))
                p->setValue(value);
        }
    };

    QString text;
    for (const QString &line : previous)
        text += line + QLatin1Char('\n');
    const qsizetype end = text.size() - 1; // less the final line break
    const qsizetype where = text.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    const qsizetype orderBy = text.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);

    QString selectPart = text;
    if (where >= 0)
        selectPart = text.left(where);
    else if (orderBy >= 0)
        selectPart = text.left(orderBy);

    QString condition;
    if (where >= 0) {
        const qsizetype from = where + 6; // "where" and the blank behind it
        const qsizetype to = orderBy > where ? orderBy : end;
        condition = text.mid(from, qMax<qsizetype>(0, to - from));
    }
    QString oldOrdering;
    if (orderBy >= 0) {
        const qsizetype from = orderBy + 9; // "order by" and its blank
        oldOrdering = text.mid(from, qMax<qsizetype>(0, end - from));
    }

    const QString quotedName = SearchText::quoted(field);
    const QString ascending = QStringLiteral(" ASC /* ORDER ASC */");
    const QString direction = text.contains(QStringLiteral(" order by ") + quotedName + ascending)
                                  ? QStringLiteral(" DESC /* ORDER DESC */")
                                  : ascending;

    QString newText = selectPart;
    if (!condition.trimmed().isEmpty())
        newText += QStringLiteral(" where ") + condition.trimmed();
    if (oldOrdering != quotedName)
        newText += QStringLiteral(" order by ") + quotedName + direction;

    try {
        Query->close();
        Query->setSql({newText});
        restoreValues();
        Query->open();
    } catch (...) {
        hourglass.release();
        widgets::MessageService::error(Texts::erroNoFiltro());
        Query->close();
        Query->setSql(previous);
        restoreValues();
        Query->open();
        throw data::Abort();
    }
}

void TF_PesquisaGlobal::showEvent(QShowEvent *event)
{
    LookupDialog::showEvent(event);
    run([this] {
        Pesquisar1->setEnabled(WordSearch);
        Word_Search->clear();
        if (WordSearch) {
            Panel1->show();
            Word_Search->setFocus(Qt::OtherFocusReason);
            Query->paramByName(wordSearchParameter()).setValue(searchValue());
        } else {
            Panel1->hide();
            DBGrid1->setFocus(Qt::OtherFocusReason);
        }
        Query->close();
        Query->open();
    });
}

void TF_PesquisaGlobal::retranslateUi()
{
    LookupDialog::retranslateUi();
    setWindowTitle(tr("Pesquisa"));
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(tr("Finalizado por"));
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    B_Pesquisa->setCaption(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    Pesquisar2->setText(tr("&Localizar"));
}

} // namespace lookup
