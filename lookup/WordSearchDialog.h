#pragma once

#include "LookupDialog.h"
#include "LookupStatements.h"
#include "PgStyle.h"

#include <QStringList>
#include <QVariant>

#include <memory>

class QComboBox;
class QRadioButton;

namespace lookup {

namespace Ui {
class WordSearchDialog;
}

// The search of the lookups that name a column and an operator: the query is
// the caller's statement wrapped in an outer select with the WHERE and
// ORDER BY markers; a search puts one condition between the markers, and a
// click on a column title puts an ordering after them.
class WordSearchDialog : public LookupDialog
{
    Q_OBJECT
public:
    // Name of the text parameter the search value is bound to.
    static QString searchParameter() { return Statements::searchParameter(); }

    ~WordSearchDialog() override;

    QComboBox *ComboBox1() const; // column list
    QComboBox *ComboBox2() const; // operator list
    QRadioButton *RadioMaiuscula() const;
    QRadioButton *RadioMinuscula() const;
    QRadioButton *RadioIdentico() const;
    widgets::SpeedButton *searchButton() const { return m_searchButton; }

    // The comparison for an operator name and a search value: "LIKE" or the
    // operator, a blank and the search parameter. The value (trimmed, with
    // the wildcards of the LIKE operators) is never written into the text:
    // it is bound to the parameter by the search.
    QString Predicado(const QString &operador, const QString &valor);
    // The value Predicado bound last.
    QVariant predicadoValor() const { return m_predicadoValor; }

    // The operator names in the order of the operator list.
    QStringList operatorNames() const { return m_operators; }

protected:
    // searchButtonName: "B_Localiza" or "B_Pesquisa".
    WordSearchDialog(const QString &searchButtonName, const QStringList &operators, QWidget *parent);

    // The search: the condition between the markers, then reopen; afterSearch
    // runs on the result.
    virtual void Pesquisa();
    virtual void afterSearch() {}
    // The condition line of the current column, operator, case and text.
    QString searchCondition();
    // Adds the condition to lines and binds the value after the text is set.
    void applySearchTo(QStringList &lines);

    // Ordering by a clicked column title (ascending; the condition stays).
    virtual void OrdenaPorTitulo(int column);

    // Fills the column list with the open query's column names.
    void fillColumnList();
    // Selects the column and the operator at 1-based positions.
    void selectDefaults(int defaultField, int defaultOperator);
    void selectColumnAt(int defaultField);
    void selectOperatorAt(int defaultOperator);
    // The column at the 1-based position of the current row: null without a
    // row; a position beyond the last column is the caller's error (throws).
    QVariant confirmedValue(int resultField) const;
    // Shows or hides the search button and panel and enables the search item.
    void setSearchOffered(bool offered);

    void retranslateUi() override;

    QAction *Localizar1 = nullptr; // Enter in the search box / panel

private:
    std::unique_ptr<Ui::WordSearchDialog> ui;
    widgets::SpeedButton *m_searchButton = nullptr;
    QStringList m_operators;
    QVariant m_predicadoValor;
};

} // namespace lookup
