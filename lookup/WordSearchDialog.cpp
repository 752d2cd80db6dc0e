/*
 * Searches a lookup's query by one column, one operator and one text, and orders it by a clicked
 * title. Pesquisa has the condition built from the panel, puts it into the query's text, binds the
 * value and reopens; OrdenaPorTitulo changes only the ordering part. Building the condition also
 * stores the value in m_predicadoValor, so it must come before the binding. Both lists keep the
 * untranslated name as item data, and searches read that instead of the caption. Subclasses change
 * the behaviour through Pesquisa, afterSearch and OrdenaPorTitulo.
 */
#include "WordSearchDialog.h"
#include "ui_WordSearchDialog.h"

#include "LookupStatements.h"
#include "Texts.h"

#include <data/Field.h>
#include <data/Query.h>
#include <frame/TextRules.h>
#include <framework/QueryTextMarkers.h>
#include <widgets/DBGrid.h>
#include <widgets/HourglassGuard.h>
#include <widgets/SpeedButton.h>
#include <widgets/ToolbarStrip.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include <stdexcept>

namespace lookup {

using framework::QueryTextMarkers;

WordSearchDialog::WordSearchDialog(const QString &searchButtonName, const QStringList &operators, QWidget *parent)
    : LookupDialog(parent)
    , ui(std::make_unique<Ui::WordSearchDialog>())
    , m_operators(operators)
{
    m_searchButton = toolBar()->addButton(searchButtonName, QString(), QString());

    auto *panel = new QWidget(this);
    ui->setupUi(panel);
    // The name goes in as caption and as data; retranslateUi later changes only the caption, so
    // Predicado can compare with the Portuguese words in any language.
    for (const QString &op : m_operators)
        ui->ComboBox2->addItem(op, op);
    setSearchPanel(panel, ui->Word_Search);

    Localizar1 = PopupMenu2->addAction(QString());
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));

    setControlMenu(DBGrid1(), PopupMenu1);
    setControlMenu(this, PopupMenu1);

    connect(m_searchButton, &QAbstractButton::clicked, this, [this] { run([this] { Pesquisa(); }); });
    connect(Pesquisar1, &QAction::triggered, this, [this] { run([this] { Pesquisa(); }); });
    // Unlike the button and Pesquisar1, this moves the focus to the grid, provided the search
    // succeeded and the dialog is still visible.
    connect(Localizar1, &QAction::triggered, this, [this] {
        // A search that stops (two or more rows in some variants) keeps the
        // focus where it is.
        if (run([this] { Pesquisa(); }) && isVisible())
            DBGrid1()->setFocus(Qt::OtherFocusReason);
    });
    connect(DBGrid1(), &widgets::DBGrid::titleClicked, this, [this](int column) {
        run([this, column] { OrdenaPorTitulo(column); });
    });
}

WordSearchDialog::~WordSearchDialog() = default;

QComboBox *WordSearchDialog::ComboBox1() const { return ui->ComboBox1; }
QComboBox *WordSearchDialog::ComboBox2() const { return ui->ComboBox2; }
QRadioButton *WordSearchDialog::RadioMaiuscula() const { return ui->RadioMaiuscula; }
QRadioButton *WordSearchDialog::RadioMinuscula() const { return ui->RadioMinuscula; }
QRadioButton *WordSearchDialog::RadioIdentico() const { return ui->RadioIdentico; }

// Returns only the comparison text and keeps the value aside for binding. For " ana ", Contendo
// stores "%ana%", Iniciado "ana%", Finalizado "%ana" and any other operator "ana". An empty text
// with Contendo gives "%%".
QString WordSearchDialog::Predicado(const QString &operador, const QString &valor)
{
    const QString value = valor.trimmed();
    if (operador == QLatin1String("Contendo"))
        m_predicadoValor = QLatin1Char('%') + value + QLatin1Char('%');
    else if (operador == QLatin1String("Iniciado"))
        m_predicadoValor = value + QLatin1Char('%');
    else if (operador == QLatin1String("Finalizado"))
        m_predicadoValor = QLatin1Char('%') + value;
    else
        m_predicadoValor = value;
    return Statements::comparacao(operador);
}

QString WordSearchDialog::searchCondition()
{
    const QString text = Word_Search()->text();
    auto letterCase = Statements::LetterCase::AsTyped;
    QString value = text;
    // The chosen case is applied to the typed value here and also handed to condicao, so the two
    // must agree; with neither button checked the text stays as typed.
    if (ui->RadioMaiuscula->isChecked()) {
        letterCase = Statements::LetterCase::Upper;
        value = frame::TextRules::upperAscii(text);
    } else if (ui->RadioMinuscula->isChecked()) {
        letterCase = Statements::LetterCase::Lower;
        value = frame::TextRules::lowerAscii(text);
    }
    const QString op = ui->ComboBox2->currentData().toString();
    // Called for the value it stores; the returned comparison is not used here.
    Predicado(op, value);
    return Statements::condicao(ui->ComboBox1->currentData().toString(), letterCase, op);
}

void WordSearchDialog::applySearchTo(QStringList &lines)
{
    QueryTextMarkers::replaceWherePart(lines, {searchCondition()});
}

void WordSearchDialog::Pesquisa()
{
    widgets::HourglassGuard hourglass;
    // Starts from the query's current text, so the new condition replaces that of the previous
    // search.
    QStringList lines = Query->sql();
    applySearchTo(lines);
    Query->setSql(lines);
    Query->paramByName(searchParameter()).setValue(m_predicadoValor);
    Query->open();
    // Ends the hourglass before the hook, so whatever a subclass does in afterSearch runs without
    // it.
    hourglass.release();
    afterSearch();
}

void WordSearchDialog::OrdenaPorTitulo(int column)
{
    const QString field = DBGrid1()->columnField(column);
    // A column without a field cannot be ordered by, so the click does nothing.
    if (field.isEmpty())
        return;
    widgets::HourglassGuard hourglass;
    QStringList lines = Query->sql();
    QueryTextMarkers::replaceOrderByPart(lines, QueryTextMarkers::orderByClause(field));
    Query->setSql(lines);
    Query->open();
}

// Clears first because the list may still hold the columns of an earlier statement. The caption
// may be translated, so the real column name is kept as data for the condition.
void WordSearchDialog::fillColumnList()
{
    ui->ComboBox1->clear();
    for (int i = 0; i < Query->fieldCount(); ++i)
        ui->ComboBox1->addItem(Texts::tituloColuna(Query->field(i)->name()), Query->field(i)->name());
}

void WordSearchDialog::selectColumnAt(int defaultField)
{
    // With three items, position 2 selects index 1, while position 5 fails the test and gives -1,
    // which leaves nothing selected; position 0 also gives -1.
    ui->ComboBox1->setCurrentIndex(defaultField - 1 < ui->ComboBox1->count() ? defaultField - 1 : -1);
}

void WordSearchDialog::selectOperatorAt(int defaultOperator)
{
    ui->ComboBox2->setCurrentIndex(defaultOperator - 1 < ui->ComboBox2->count() ? defaultOperator - 1 : -1);
}

void WordSearchDialog::selectDefaults(int defaultField, int defaultOperator)
{
    selectColumnAt(defaultField);
    selectOperatorAt(defaultOperator);
}

QVariant WordSearchDialog::confirmedValue(int resultField) const
{
    // Tested before the position, so without a row even a wrong position gives a null value and no
    // exception.
    if (!Query->isOpen() || Query->isEmpty())
        return {};
    if (resultField < 1 || resultField > Query->fieldCount())
        throw std::out_of_range(Texts::campoResultadoInexistente(resultField, Query->fieldCount()).toStdString());
    return Query->field(resultField - 1)->value();
}

void WordSearchDialog::setSearchOffered(bool offered)
{
    m_searchButton->setVisible(offered);
    Panel1()->setVisible(offered);
    Pesquisar1->setEnabled(offered);
}

void WordSearchDialog::retranslateUi()
{
    LookupDialog::retranslateUi();
    setWindowTitle(tr("Pesquisa "));
    ui->retranslateUi(Panel1());
    // The operators keep their Portuguese words as values; the list shows
    // the words in the user's language.
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("lookup::WordSearchDialog", "Contendo"),
        QT_TRANSLATE_NOOP("lookup::WordSearchDialog", "Iniciado"),
        QT_TRANSLATE_NOOP("lookup::WordSearchDialog", "Finalizado"),
    };
    // Works from the item data because the caption may already be in another language after an
    // earlier call. Operators that are not among the words keep their own text as caption.
    for (int i = 0; i < ui->ComboBox2->count(); ++i) {
        const QString op = ui->ComboBox2->itemData(i).toString();
        QString caption = op;
        for (const char *word : words)
            if (op == QLatin1String(word))
                caption = tr(word);
        ui->ComboBox2->setItemText(i, caption);
    }
}

} // namespace lookup
