#include "WordSearchDialog.h"

#include "SearchText.h"
#include "Texts.h"

#include <data/Field.h>
#include <data/Query.h>
#include <framework/QueryTextMarkers.h>
#include <widgets/DBGrid.h>
#include <widgets/HourglassGuard.h>
#include <widgets/SpeedButton.h>
#include <widgets/ToolbarStrip.h>

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace lookup {

using framework::QueryTextMarkers;

WordSearchDialog::WordSearchDialog(const QString &searchButtonName, const QStringList &operators, QWidget *parent)
    : LookupDialog(parent)
    , m_operators(operators)
{
    m_searchButton = Panel_ToolBar->addButton(searchButtonName, QString(), QString());

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 0, 0, 0);

    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(140);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (const QString &op : m_operators)
        ComboBox2->addItem(op, op);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));

    row->addWidget(ComboBox1);
    row->addWidget(ComboBox2);
    row->addWidget(Word_Search, 1);
    row->addWidget(RadioMaiuscula);
    row->addWidget(RadioMinuscula);
    row->addWidget(RadioIdentico);

    body()->addWidget(Panel1);
    body()->addWidget(DBGrid1, 1);

    Localizar1 = PopupMenu2->addAction(QString());
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));

    setControlMenu(DBGrid1, PopupMenu1);
    setControlMenu(this, PopupMenu1);

    connect(m_searchButton, &QAbstractButton::clicked, this, [this] { run([this] { Pesquisa(); }); });
    connect(Pesquisar1, &QAction::triggered, this, [this] { run([this] { Pesquisa(); }); });
    connect(Localizar1, &QAction::triggered, this, [this] {
        // A search that stops (two or more rows in some variants) keeps the
        // focus where it is.
        if (run([this] { Pesquisa(); }) && isVisible())
            DBGrid1->setFocus(Qt::OtherFocusReason);
    });
    connect(DBGrid1, &widgets::DBGrid::titleClicked, this, [this](int column) {
        run([this, column] { OrdenaPorTitulo(column); });
    });
}

QString WordSearchDialog::Predicado(const QString &operador, const QString &valor)
{
    const QString value = valor.trimmed();
    const QString parameter = QLatin1Char(':') + searchParameter();
    if (operador == QLatin1String("Contendo")) {
        m_predicadoValor = QLatin1Char('%') + value + QLatin1Char('%');
        return QStringLiteral("LIKE ") + parameter;
    }
    if (operador == QLatin1String("Iniciado")) {
        m_predicadoValor = value + QLatin1Char('%');
        return QStringLiteral("LIKE ") + parameter;
    }
    if (operador == QLatin1String("Finalizado")) {
        m_predicadoValor = QLatin1Char('%') + value;
        return QStringLiteral("LIKE ") + parameter;
    }
    // "=", "<", "<=", ">", ">=", "<>": the database converts the text where
    // the column is a number or a date.
    m_predicadoValor = value;
    return operador + QLatin1Char(' ') + parameter;
}

QString WordSearchDialog::searchCondition()
{
    const QString column = SearchText::quoted(ComboBox1->currentText());
    const QString text = Word_Search->text();
    QString expression;
    QString value;
    if (RadioMaiuscula->isChecked()) {
        expression = QStringLiteral("Upper(") + column + QLatin1Char(')');
        value = SearchText::upperAscii(text);
    } else if (RadioMinuscula->isChecked()) {
        expression = QStringLiteral("Lower(") + column + QLatin1Char(')');
        value = SearchText::lowerAscii(text);
    } else {
        expression = column;
        value = text;
    }
    const QString op = ComboBox2->currentData().toString();
    return QStringLiteral("WHERE ") + expression + QLatin1Char(' ') + Predicado(op, value);
}

void WordSearchDialog::applySearchTo(QStringList &lines)
{
    QueryTextMarkers::replaceWherePart(lines, {searchCondition()});
}

void WordSearchDialog::Pesquisa()
{
    widgets::HourglassGuard hourglass;
    QStringList lines = Query->sql();
    applySearchTo(lines);
    Query->setSql(lines);
    Query->paramByName(searchParameter()).setValue(m_predicadoValor);
    Query->open();
    hourglass.release();
    afterSearch();
}

void WordSearchDialog::OrdenaPorTitulo(int column)
{
    const QString field = DBGrid1->columnField(column);
    if (field.isEmpty())
        return;
    widgets::HourglassGuard hourglass;
    QStringList lines = Query->sql();
    QueryTextMarkers::replaceOrderByPart(lines, QueryTextMarkers::orderByClause(field));
    Query->setSql(lines);
    Query->open();
}

void WordSearchDialog::fillColumnList()
{
    ComboBox1->clear();
    for (int i = 0; i < Query->fieldCount(); ++i)
        ComboBox1->addItem(Query->field(i)->name());
}

void WordSearchDialog::selectColumnAt(int defaultField)
{
    ComboBox1->setCurrentIndex(defaultField - 1 < ComboBox1->count() ? defaultField - 1 : -1);
}

void WordSearchDialog::selectOperatorAt(int defaultOperator)
{
    ComboBox2->setCurrentIndex(defaultOperator - 1 < ComboBox2->count() ? defaultOperator - 1 : -1);
}

void WordSearchDialog::selectDefaults(int defaultField, int defaultOperator)
{
    selectColumnAt(defaultField);
    selectOperatorAt(defaultOperator);
}

QVariant WordSearchDialog::confirmedValue(int resultField) const
{
    if (!Query->isOpen() || Query->isEmpty())
        return {};
    if (resultField < 1 || resultField > Query->fieldCount())
        throw std::out_of_range(Texts::campoResultadoInexistente(resultField, Query->fieldCount()).toStdString());
    return Query->field(resultField - 1)->value();
}

void WordSearchDialog::setSearchOffered(bool offered)
{
    m_searchButton->setVisible(offered);
    Panel1->setVisible(offered);
    Pesquisar1->setEnabled(offered);
}

void WordSearchDialog::retranslateUi()
{
    LookupDialog::retranslateUi();
    setWindowTitle(tr("Pesquisa "));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    // The operators keep their Portuguese words as values; the list shows
    // the words in the user's language.
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("lookup::WordSearchDialog", "Contendo"),
        QT_TRANSLATE_NOOP("lookup::WordSearchDialog", "Iniciado"),
        QT_TRANSLATE_NOOP("lookup::WordSearchDialog", "Finalizado"),
    };
    for (int i = 0; i < ComboBox2->count(); ++i) {
        const QString op = ComboBox2->itemData(i).toString();
        QString caption = op;
        for (const char *word : words)
            if (op == QLatin1String(word))
                caption = tr(word);
        ComboBox2->setItemText(i, caption);
    }
}

} // namespace lookup
