/*
 * Runs a modal pick-one search over the statement already held in Query. Open blocks in exec,
 * while showEvent opens the query once the search parameter has its first value. A search then
 * sets that parameter and reopens, and a title click rewrites the statement and reopens. On
 * confirmation Open copies the current row into Results before its QueryCloser closes the query.
 * User actions go through run, which hands exceptions to the error handler.
 */
#include "TF_PesquisaGlobal.h"
#include "ui_TF_PesquisaGlobal.h"

#include "QueryCloser.h"
#include "Texts.h"

#include <data/Abort.h>
#include <data/DatabaseError.h>
#include <data/Field.h>
#include <data/Query.h>
#include <frame/TextRules.h>
#include <widgets/DBGrid.h>
#include <widgets/HourglassGuard.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include <stdexcept>
#include <utility>

namespace lookup {

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent)
    : LookupDialog(parent)
    , ui(std::make_unique<Ui::TF_PesquisaGlobal>())
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));

    auto *panel = new QWidget(this);
    ui->setupUi(panel);
    setSearchPanel(panel, ui->Word_Search);

    Pesquisar2 = PopupMenu2->addAction(QString());
    Pesquisar2->setObjectName(QStringLiteral("Pesquisar2"));
    Pesquisar2->setShortcut(QKeySequence(Qt::Key_Return));

    // The grid's menu belongs to the grid alone; the panel has its own.
    setControlMenu(DBGrid1(), PopupMenu1);
    setControlMenu(panel, PopupMenu2);

    connect(ui->B_Pesquisa, &QAbstractButton::clicked, this, [this] { run([this] { Pesquisa(); }); });
    connect(Pesquisar1, &QAction::triggered, this, [this] { run([this] { Pesquisa(); }); });
    connect(Pesquisar2, &QAction::triggered, this, [this] {
        // The focus moves to the rows only after a search that ran through; after an error it is
        // left where it was.
        if (run([this] { Pesquisa(); }) && isVisible())
            DBGrid1()->setFocus(Qt::OtherFocusReason);
    });
    connect(DBGrid1(), &widgets::DBGrid::titleClicked, this, [this](int column) {
        run([this, column] { OrdenaPorTitulo(column); });
    });

    // Comes last because it needs Panel1() and Pesquisar2. The base constructor could not reach
    // this override.
    retranslateUi();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

QRadioButton *TF_PesquisaGlobal::RadioButton1() const { return ui->RadioButton1; }
QRadioButton *TF_PesquisaGlobal::RadioButton2() const { return ui->RadioButton2; }
QRadioButton *TF_PesquisaGlobal::RadioButton3() const { return ui->RadioButton3; }
widgets::SpeedButton *TF_PesquisaGlobal::B_Pesquisa() const { return ui->B_Pesquisa; }

QString TF_PesquisaGlobal::searchValue() const
{
    // " ana " gives "ANA%" with RadioButton2, "%ANA" with RadioButton3 and "%ANA%" otherwise. An
    // empty box gives "%" or "%%".
    const QString text = frame::TextRules::upperAscii(ui->Word_Search->text()).trimmed();
    if (ui->RadioButton2->isChecked())
        return text + QLatin1Char('%');
    if (ui->RadioButton3->isChecked())
        return QLatin1Char('%') + text;
    return QLatin1Char('%') + text + QLatin1Char('%');
}

QVariant TF_PesquisaGlobal::Open()
{
    QueryCloser closer(Query);
    // The query can be closed even after OK, when its opening in showEvent failed and run kept the
    // exception; that counts as no choice.
    if (exec() != QDialog::Accepted || !Query->isOpen())
        return {};
    if (ResultField < 1 || ResultField > Query->fieldCount())
        throw std::out_of_range(Texts::campoResultadoInexistente(ResultField, Query->fieldCount()).toStdString());
    // With no row every value is null.
    QVariantList row;
    for (int i = 0; i < Query->fieldCount(); ++i)
        row << Query->field(i)->value();
    // Replaced only at this point, so a cancelled display or a ResultField out of range leaves the
    // last confirmed row in place.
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
    const QString field = DBGrid1()->columnField(column);
    if (field.isEmpty())
        return;
    widgets::HourglassGuard hourglass;

    // Text and parameter values are saved before anything changes, as the way back if the database
    // refuses the new text.
    const QStringList previous = Query->sql();
    std::vector<std::pair<QString, QVariant>> values;
    for (int i = 0; i < Query->params().count(); ++i)
        values.emplace_back(Query->params().at(i).name(), Query->params().at(i).value());
    const auto restoreValues = [&] {
        for (const auto &[name, value] : values) {
            // Values return by name; a name the current text does not have is skipped.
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
        // In "select * from T where A = 1" the word is found at 16, so the condition starts at 22
        // and, with end at 27, takes the 5 characters "A = 1". The qMax gives an empty condition
        // when nothing follows the word.
        const qsizetype from = where + 6; // "where" and the blank behind it
        const qsizetype to = orderBy > where ? orderBy : end;
        condition = text.mid(from, qMax<qsizetype>(0, to - from));
    }
    QString oldOrdering;
    if (orderBy >= 0) {
        const qsizetype from = orderBy + 9; // "order by" and its blank
        oldOrdering = text.mid(from, qMax<qsizetype>(0, end - from));
    }

    const QString quotedName = frame::TextRules::quotedIdentifier(field);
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
    } catch (const data::DatabaseError &e) {
        hourglass.release();
        Query->close();
        Query->setSql(previous);
        restoreValues();
        if (e.isConnectionLost())
            throw; // on to the offer to reconnect, the previous text kept
        widgets::MessageService::error(Texts::erroNoFiltro());
        Query->open();
        // The previous rows are open again, but the exception still ends the action as one that
        // did not run through.
        throw data::Abort();
    }
}

void TF_PesquisaGlobal::showEvent(QShowEvent *event)
{
    LookupDialog::showEvent(event);
    run([this] {
        Pesquisar1->setEnabled(WordSearch);
        // Cleared before searchValue is read, so each display starts from "%" or "%%" and not from
        // the last search.
        Word_Search()->clear();
        if (WordSearch) {
            Panel1()->show();
            Word_Search()->setFocus(Qt::OtherFocusReason);
            Query->paramByName(wordSearchParameter()).setValue(searchValue());
        } else {
            Panel1()->hide();
            DBGrid1()->setFocus(Qt::OtherFocusReason);
        }
        Query->close();
        Query->open();
    });
}

void TF_PesquisaGlobal::retranslateUi()
{
    LookupDialog::retranslateUi();
    setWindowTitle(tr("Pesquisa"));
    ui->retranslateUi(Panel1());
    Pesquisar1->setText(tr("&Pesquisar"));
    Pesquisar2->setText(tr("&Localizar"));
}

} // namespace lookup
