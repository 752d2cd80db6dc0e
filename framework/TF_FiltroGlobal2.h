#pragma once

#include <data/Query.h>

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <memory>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace widgets {
class DataSource;
class SpeedButton;
class ToolbarStrip;
}

namespace framework {

namespace Ui {
class TF_FiltroGlobal2;
}

// The criteria dialog of the list screens: the user builds a list of
// conditions (connector, field, operator, values) and the dialog turns them
// into the where part of the list's main query, tests the new text on the
// server and re-opens the main query with it.
//
// Use: create it owned by the list window, copy the remembered criteria into
// Q_Criterio (CopiaCriterios), call Filtro(MainTable); when OK is set, copy
// Q_Criterio back. The dialog is meant for one filter and released after it.
class TF_FiltroGlobal2 : public QDialog
{
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget *owner);
    ~TF_FiltroGlobal2() override;

    // Shows the dialog for the main query and, on OK with valid criteria,
    // rewrites its where part, re-opens it and sets OK. Boxes: "Erro no
    // Critério de Seleção!" for invalid criteria or a text the server
    // refuses, the two-line invalid-date box for a date value that does not
    // parse. A failure to re-open after a successful test propagates.
    virtual void Filtro(data::Query &MTable);
    // Whether the text of Qry (the new text without its order-by part) opens
    // on the server with an always-false condition appended.
    virtual bool TestaCriterio(data::Query &Qry);

    // Set when the new criteria were applied to the main query.
    bool OK = false;
    // Name of the main query's first field: the field of a new criteria row.
    QString CampoDefault;
    // The main query's parameter values, in parameter order, while Filtro runs.
    QVariantList ParametersValues;
    // The captions the screen shows for the main query's fields, in the
    // user's language: the field list and the messages name a field by its
    // caption (by its name when it has none).
    QHash<QString, QString> Legendas;
    QString legenda(const QString &campo) const;

    // The criteria table: columns CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2
    // (texts), rows held on the client only, never written to the server.
    // Open (and empty) from construction on.
    data::Query Q_Criterio;
    // The query on Data_Base that tries the new text.
    data::Query QryTeste;
    // The data source of the criteria rows.
    widgets::DataSource *DS_Criterio = nullptr;

    // Gives a query the shape of the criteria table (its text and the alias
    // Data_Base); open it to get an empty criteria table.
    static void PreparaTabelaCriterio(data::Query &table);
    // Empties `to` (opening it when closed) and appends every row of `from`,
    // in order, column by column by position; a closed `from` counts as
    // empty. `from` is left on its first row.
    static void CopiaCriterios(data::Query &from, data::Query &to);

    // The operators as the field list offers them (alphabetical).
    static QStringList operadores();
    // A connector or operator word as the lists show it, in the user's language.
    static QString palavraCriterio(const QString &palavra);
    // "E" -> "AND", "OU" -> "OR"; the SQL operator of a criteria operator
    // ("" when unknown).
    static QString conectorSql(const QString &conector);
    static QString operadorSql(const QString &operador);
    // The rows of a criteria table in words, fields by their captions
    // ("Destino IGUAL 2 E Valor Total MAIOR 100"); empty for no rows. The
    // table is left on its first row.
    static QString descricao(data::Query &criterios, const QHash<QString, QString> &legendas);

    // Texts of the boxes.
    static QString erroCriterio();   // "Erro no Critério de Seleção!"
    static QString dataInvalida();   // "Data Inválida!" LF CR "Formato válido : DD/MM/AAAA"
    // A value that is not a number for a numeric field, naming both.
    static QString valorInvalido(const QString &campo, const QString &valor);

    // Controls (each named as its objectName).
    widgets::SpeedButton *B_OK() const { return m_ok; }
    widgets::SpeedButton *B_Cancela() const { return m_cancela; }
    QToolButton *DBNavigator1_Insert() const;
    QToolButton *DBNavigator1_Delete() const;
    // The controls of the current criteria row.
    QComboBox *DBComboBox3() const; // connector
    QComboBox *DBComboBox1() const; // field
    QComboBox *DBComboBox2() const; // operator
    QLineEdit *DBEdit1() const;     // first value
    QLineEdit *DBEdit2() const;     // second value

    // Handlers (a derived dialog extends one by calling the base first).
    virtual void B_OK1Click();
    virtual void B_Cancela1Click();
    virtual void Q_CriterioAfterInsert(data::Query &DataSet);
    virtual void DBComboBox2Change();
    virtual void DBEdit1Click();
    virtual void DBEdit2Click();

protected:
    void changeEvent(QEvent *event) override;
    // Escape does not close the dialog.
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    virtual void retranslateUi();

    // The where lines of the criteria table against the main query's fields
    // (after the WHERE marker line): "WHERE " and one line per row. Throws
    // for a value that is not acceptable; empty for an empty table.
    QStringList criteriaLines(const data::Query &MTable);

private:
    void buildUi();
    void showCurrentRow();
    void ajustaConector();
    void writeCombo(QComboBox *combo, const QString &fieldName);
    void writeEdit(QLineEdit *edit, const QString &fieldName);

    std::unique_ptr<Ui::TF_FiltroGlobal2> ui;
    widgets::ToolbarStrip *m_toolBar = nullptr;
    widgets::SpeedButton *m_ok = nullptr;
    widgets::SpeedButton *m_cancela = nullptr;
    bool m_showing = false;
    // The designed widths of the connector's and the field's lists, and where
    // the field's caption starts.
    int m_larguraConector = 0;
    int m_larguraCampo = 0;
    int m_posicaoCampo = 0;
};

} // namespace framework
