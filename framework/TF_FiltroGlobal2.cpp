/*
 * Lets the user build a WHERE clause row by row in a modal dialog and puts it into the text of a
 * query the caller passes in. The rows live in Q_Criterio; the controls show its current row
 * through DS_Criterio and write back what the user picks or types, while m_showing stops the two
 * directions from triggering each other. Filtro drives a run: it lists the query's fields, shows
 * the dialog until criteriaLines accepts the rows, tries the new text in QryTeste and only then
 * changes the caller's query. CopiaCriterios and descricao work instead on criteria tables handed
 * to them.
 */
#include "TF_FiltroGlobal2.h"
#include "ui_TF_FiltroGlobal2.h"

#include "CriteriaCtrlGrid.h"
#include "CriteriaValue.h"
#include "FrameworkStatements.h"
#include "QueryTextMarkers.h"

#include <frame/DatabaseAlias.h>
#include <frame/TextRules.h>
#include <widgets/DataSource.h>
#include <widgets/ErrorRouting.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>
#include <widgets/ToolbarStrip.h>

#include <data/DatabaseError.h>
#include <data/Field.h>

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace framework {

namespace {

// A criteria row whose value breaks the rules: the filter stops with the
// criteria error box, which names the field and the value when one is to blame.
struct InvalidCriteria
{
    // The field's name in the query, not its caption; Filtro looks the caption up when it builds
    // the message. Empty when no single value is to blame, and this is what Filtro tests to choose
    // between the two error texts.
    QString campo;
    // The text as it was checked, so for CONTENDO, INICIADO and FINALIZADO it includes the added %
    // signs.
    QString valor;
};
// A date value that is not a day/month/year date: the filter stops with the
// invalid-date box.
struct InvalidDate
{
};

// Column names of the criteria table. The controls, the defaults of a new row and the SQL builder
// all reach the columns through these, so they must match the statement that PreparaTabelaCriterio
// sets.
const QString Conector = QStringLiteral("CONECTOR");
const QString Campo = QStringLiteral("CAMPO");
const QString Operador = QStringLiteral("OPERADOR");
const QString Valor1 = QStringLiteral("VALOR1");
const QString Valor2 = QStringLiteral("VALOR2");

// Trimmed text of a column of the current row. A column the table does not have gives an empty
// string, so callers cannot tell it from a blank value.
QString textOf(const data::Query &table, const QString &name)
{
    const data::Field *f = table.findField(name);
    return f ? f->asString().trimmed() : QString();
}

// Clears the ParametersValues list when Filtro ends, also by an exception.
struct ClearOnExit
{
    // A reference to the dialog's own list: it is emptied in place, on whichever return Filtro
    // takes.
    QVariantList &list;
    ~ClearOnExit() { list.clear(); }
};

// Copies values by index, not by name, and stops at the shorter side: with three values and two
// parameters the first two are set and the third is dropped; surplus parameters keep what they
// hold.
void setParametersByPosition(data::Query &query, const QVariantList &values)
{
    data::Params &params = query.params();
    const int n = qMin(params.count(), static_cast<int>(values.size()));
    for (int i = 0; i < n; ++i)
        params.at(i).setValue(values.at(i));
}

} // namespace

// The order matters: the criteria statement and the insert hook are in place before the table
// opens, and the controls are built and connected before it too, so that they follow the table
// from its opening on.
TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *owner)
    : QDialog(owner)
    , ui(std::make_unique<Ui::TF_FiltroGlobal2>())
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Q_Criterio.setObjectName(QStringLiteral("Q_Criterio"));
    QryTeste.setObjectName(QStringLiteral("QryTeste"));
    QryTeste.setDatabaseName(frame::databaseAlias());
    PreparaTabelaCriterio(Q_Criterio);
    Q_Criterio.afterInsert = [this](data::Query &q) { Q_CriterioAfterInsert(q); };
    buildUi();
    retranslateUi();
    Q_Criterio.open();
}

QToolButton *TF_FiltroGlobal2::DBNavigator1_Insert() const { return ui->DBNavigator1_Insert; }
QToolButton *TF_FiltroGlobal2::DBNavigator1_Delete() const { return ui->DBNavigator1_Delete; }
QComboBox *TF_FiltroGlobal2::DBComboBox3() const { return ui->DBComboBox3; }
QComboBox *TF_FiltroGlobal2::DBComboBox1() const { return ui->DBComboBox1; }
QComboBox *TF_FiltroGlobal2::DBComboBox2() const { return ui->DBComboBox2; }
QLineEdit *TF_FiltroGlobal2::DBEdit1() const { return ui->DBEdit1; }
QLineEdit *TF_FiltroGlobal2::DBEdit2() const { return ui->DBEdit2; }

// m_showing is set and never reset here, so a signal sent while the source is torn down leaves
// showCurrentRow at its first test.
TF_FiltroGlobal2::~TF_FiltroGlobal2()
{
    // the controls let go of the criteria table before it goes
    m_showing = true;
    // Deleted by hand although the dialog is its parent: child objects go in the QObject
    // destructor, which runs after the member Q_Criterio is already destroyed, and the source
    // points to that member.
    delete DS_Criterio;
    DS_Criterio = nullptr;
    Q_Criterio.afterInsert = nullptr;
}

// Creates the toolbar and the form's controls and connects them to the criteria table. Captions
// are left empty; retranslateUi fills them, so it has to run afterwards.
void TF_FiltroGlobal2::buildUi()
{
    m_toolBar = new widgets::ToolbarStrip(this);
    m_toolBar->setButtonSize(widgets::SpeedButton::besideSize());
    m_ok = m_toolBar->addButton(QStringLiteral("B_OK"), QString(), QString());
    m_ok->setGlyphPosition(widgets::SpeedButton::GlyphPosition::Beside);
    m_cancela = m_toolBar->addButton(QStringLiteral("B_Cancela"), QString(), QString());
    m_cancela->setGlyphPosition(widgets::SpeedButton::GlyphPosition::Beside);
    ui->setupUi(this);
    // Only possible after setupUi, which creates columnLayout.
    ui->columnLayout->insertWidget(0, m_toolBar);
    connect(m_ok, &QToolButton::clicked, this, [this] { widgets::ErrorRouting::guard([this] { B_OK1Click(); }); });
    connect(m_cancela, &QToolButton::clicked, this,
            [this] { widgets::ErrorRouting::guard([this] { B_Cancela1Click(); }); });

    // the insert / delete navigator of the heading
    connect(ui->DBNavigator1_Insert, &QToolButton::clicked, this,
            [this] { widgets::ErrorRouting::guard([this] { Q_Criterio.insert(); }); });
    connect(ui->DBNavigator1_Delete, &QToolButton::clicked, this, [this] {
        widgets::ErrorRouting::guard([this] {
            // A row still being inserted can be removed too, whatever isEmpty says at that moment;
            // on an empty table in any other state the button does nothing.
            if (Q_Criterio.state() == data::Query::Insert || !Q_Criterio.isEmpty())
                Q_Criterio.deleteRecord(); // no confirmation
        });
    });

    // the rows: connector, field, operator, first and second value
    for (const QString &conector : {QStringLiteral("E"), QStringLiteral("OU")})
        ui->DBComboBox3->addItem(conector, conector);
    // The word goes in twice, as text and as item data. The text is later replaced by the
    // translation, so every lookup goes by the data (findData, currentData).
    for (const QString &operador : operadores())
        ui->DBComboBox2->addItem(operador, operador);
    QFont rowFont = widgets::SpeedButton::captionFont();
    QPalette rowPalette = palette();
    rowPalette.setColor(QPalette::Text, widgets::SpeedButton::captionColor());
    rowPalette.setColor(QPalette::ButtonText, widgets::SpeedButton::captionColor());
    for (QWidget *w : std::initializer_list<QWidget *>{ui->DBComboBox3, ui->DBComboBox1, ui->DBComboBox2, ui->DBEdit1, ui->DBEdit2}) {
        w->setFont(rowFont);
        w->setPalette(rowPalette);
    }
    auto *source = DS_Criterio = new widgets::DataSource(&Q_Criterio, this);
    source->setObjectName(QStringLiteral("DS_Criterio"));
    ui->DBCtrlGrid1->setDataSource(source);
    ui->DBCtrlGrid1->setRowControls({ui->DBComboBox3, ui->DBComboBox1, ui->DBComboBox2, ui->DBEdit1, ui->DBEdit2});

    // All four signals end in the same full refresh of the row controls; a signal raised during a
    // refresh is dropped by m_showing.
    connect(source, &widgets::DataSource::currentChanged, this, &TF_FiltroGlobal2::showCurrentRow);
    connect(source, &widgets::DataSource::stateChanged, this, &TF_FiltroGlobal2::showCurrentRow);
    connect(source, &widgets::DataSource::dataChanged, this, &TF_FiltroGlobal2::showCurrentRow);
    connect(source, &widgets::DataSource::fieldChanged, this, &TF_FiltroGlobal2::showCurrentRow);

    // activated is emitted only for a choice made by the user, not for setCurrentIndex, so showing
    // a row does not write it back to the table.
    connect(ui->DBComboBox3, &QComboBox::activated, this, [this] { writeCombo(ui->DBComboBox3, Conector); });
    connect(ui->DBComboBox1, &QComboBox::activated, this, [this] { writeCombo(ui->DBComboBox1, Campo); });
    // The operator is written first because DBComboBox2Change reads it from the table, not from
    // the combo.
    connect(ui->DBComboBox2, &QComboBox::activated, this, [this] {
        writeCombo(ui->DBComboBox2, Operador);
        widgets::ErrorRouting::guard([this] { DBComboBox2Change(); });
    });
    // textEdited, unlike textChanged, is not emitted by setText, so filling the edit from the
    // table does not start an edit of the row.
    connect(ui->DBEdit1, &QLineEdit::textEdited, this, [this] { writeEdit(ui->DBEdit1, Valor1); });
    connect(ui->DBEdit2, &QLineEdit::textEdited, this, [this] { writeEdit(ui->DBEdit2, Valor2); });
    ui->DBEdit1->installEventFilter(this);
    ui->DBEdit2->installEventFilter(this);
}

// Runs once from the constructor and again on each language change, so it must give the same
// result when repeated.
void TF_FiltroGlobal2::retranslateUi()
{
    ui->retranslateUi(this);
    m_ok->setCaption(tr("&OK"));
    m_cancela->setCaption(tr("&Cancela"));
    for (QLabel *l : {ui->Label1, ui->Label2, ui->Label3, ui->Label4})
        l->adjustSize();
    // The connectors and operators are stored as the Portuguese words; the
    // lists show them in the user's language.
    for (QComboBox *combo : {ui->DBComboBox3, ui->DBComboBox2})
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemText(i, palavraCriterio(combo->itemData(i).toString()));
    // Last, because the width is measured from the translated words set just above.
    ajustaConector();
}

// The connector's list is as wide as its longest word in the user's language
// ("AND" does not fit where "E" does); the field's list gives it the room, so
// the operator and the values stay under their captions.
void TF_FiltroGlobal2::ajustaConector()
{
    QComboBox *conector = ui->DBComboBox3;
    QComboBox *campo = ui->DBComboBox1;
    // The designed sizes are taken once, with zero meaning not yet taken. Later calls start from
    // them again; measuring the current widths instead would add up the shift with every language
    // change.
    if (m_larguraConector == 0) {
        m_larguraConector = conector->width();
        m_larguraCampo = campo->width();
        m_posicaoCampo = ui->Label2->x();
    }
    conector->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Never narrower than designed. With a designed width of 45 and a longest word needing 57,
    // largura is 57 and folga 12: the connector grows by 12, the field list shrinks by 12 and
    // Label2 moves 12 to the right.
    const int largura = qMax(m_larguraConector, conector->sizeHint().width());
    const int folga = largura - m_larguraConector;
    conector->setFixedWidth(largura);
    campo->setFixedWidth(m_larguraCampo - folga);
    ui->Label2->move(m_posicaoCampo + folga, ui->Label2->y());
    // The grid is told to place its row controls again, since their widths have just changed.
    ui->DBCtrlGrid1->placeControls();
}

// Translates a stored connector or operator for display only. The table lists the words so that
// the translation tools find them under this class's context; a word not in it, an empty one
// included, comes back unchanged.
QString TF_FiltroGlobal2::palavraCriterio(const QString &palavra)
{
    static const char *const palavras[] = {
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "E"),
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "OU"),
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "CONTENDO"),
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "DENTRO"),
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "DIFERENTE"),
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "ENTRE"),
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "FINALIZADO"),
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "IGUAL"),
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "INICIADO"),
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "MAIOR"),
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "MAIOR IGUAL"),
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "MENOR"),
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "MENOR IGUAL"),
        QT_TRANSLATE_NOOP("framework::TF_FiltroGlobal2", "NULO"),
    };
    for (const char *p : palavras)
        if (palavra == QLatin1String(p))
            return tr(p);
    return palavra;
}

// QDialog would reject the dialog on a plain Escape. Stopping the key here keeps a stray press
// from ending the run; Escape with a modifier still goes to QDialog.
void TF_FiltroGlobal2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_FiltroGlobal2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// Sets whether a value edit accepts typing just before the edit handles the event, since the
// filter runs first. The second edit is also checked on focus, so reaching it by keyboard applies
// the rule as well. The event itself is passed on.
bool TF_FiltroGlobal2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->DBEdit1 && event->type() == QEvent::MouseButtonPress) {
        widgets::ErrorRouting::guard([this] { DBEdit1Click(); });
    } else if (watched == ui->DBEdit2
               && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
                   || event->type() == QEvent::FocusIn)) {
        widgets::ErrorRouting::guard([this] { DBEdit2Click(); });
    }
    return QDialog::eventFilter(watched, event);
}

// --- the criteria table -------------------------------------------------------

void TF_FiltroGlobal2::PreparaTabelaCriterio(data::Query &table)
{
    // Closed first, so that the alias and the statement are replaced on a table that is not open.
    // The caller opens it.
    table.close();
    table.setDatabaseName(frame::databaseAlias());
    table.setSql(Statements::tabelaCriterio());
}

// Makes the second table hold the rows of the first, replacing what it had. The target is opened
// when needed; the source is not, and a closed source just leaves the target empty. Both end on
// their first row.
void TF_FiltroGlobal2::CopiaCriterios(data::Query &from, data::Query &to)
{
    if (!to.isOpen())
        to.open();
    // A half-typed row in the target is thrown away, as all its rows are about to be deleted.
    if (to.state() == data::Query::Edit || to.state() == data::Query::Insert)
        to.cancel();
    to.disableControls();
    from.disableControls();
    // Turns the controls of both tables on again on every way out, including the early return for
    // a closed source and an exception.
    struct Enable
    {
        data::Query &a, &b;
        ~Enable()
        {
            a.enableControls();
            b.enableControls();
        }
    } enable{from, to};
    to.first();
    while (!to.isEmpty())
        to.deleteRecord();
    if (!from.isOpen()) // a closed table holds no criteria
        return;
    from.first();
    // Columns are matched by position, so both tables need the same column order; extra columns on
    // either side are ignored.
    const int columns = qMin(from.fieldCount(), to.fieldCount());
    while (!from.isEmpty() && !from.eof()) {
        to.append();
        for (int i = 0; i < columns; ++i)
            to.field(i)->setValue(from.field(i)->value());
        to.post();
        from.next();
    }
    from.first();
    to.first();
}

// The stored words, in the order the list shows them. A new one also needs its entry in
// operadorSql, or criteriaLines refuses the row, and in palavraCriterio, or it is shown
// untranslated.
QStringList TF_FiltroGlobal2::operadores()
{
    return {QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"), QStringLiteral("DIFERENTE"),
            QStringLiteral("ENTRE"), QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"),
            QStringLiteral("INICIADO"), QStringLiteral("MAIOR"), QStringLiteral("MAIOR IGUAL"),
            QStringLiteral("MENOR"), QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
}

// An unknown or blank connector gives an empty string, which criteriaLines treats as an invalid
// row.
QString TF_FiltroGlobal2::conectorSql(const QString &conector)
{
    if (conector == QLatin1String("E"))
        return QStringLiteral("AND");
    if (conector == QLatin1String("OU"))
        return QStringLiteral("OR");
    return {};
}

// CONTENDO, INICIADO and FINALIZADO share LIKE; what sets them apart is where criteriaLines puts
// the % signs. An unknown word gives an empty string, which marks the row as invalid.
QString TF_FiltroGlobal2::operadorSql(const QString &operador)
{
    static const QHash<QString, QString> table{
        {QStringLiteral("IGUAL"), QStringLiteral("=")},
        {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
        {QStringLiteral("MAIOR"), QStringLiteral(">")},
        {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},
        {QStringLiteral("MENOR"), QStringLiteral("<")},
        {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},
        {QStringLiteral("ENTRE"), QStringLiteral("BETWEEN")},
        {QStringLiteral("CONTENDO"), QStringLiteral("LIKE")},
        {QStringLiteral("INICIADO"), QStringLiteral("LIKE")},
        {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE")},
        {QStringLiteral("NULO"), QStringLiteral("IS NULL")},
        {QStringLiteral("DENTRO"), QStringLiteral("IN")},
    };
    return table.value(operador);
}

// Falls back to the field name when the caller gave no caption for it.
QString TF_FiltroGlobal2::legenda(const QString &campo) const
{
    return Legendas.value(campo, campo);
}

// Puts the criteria into words for the user. Two rows, Nome CONTENDO silva and OU Idade ENTRE 10
// and 20, read in Portuguese as "Nome CONTENDO silva OU Idade ENTRE 10 E 20". The first row's
// connector is left out, and a closed table gives an empty text. It moves the table's cursor and
// leaves it on the first row.
QString TF_FiltroGlobal2::descricao(data::Query &criterios, const QHash<QString, QString> &legendas)
{
    QStringList partes;
    if (!criterios.isOpen())
        return {};
    for (criterios.first(); !criterios.isEmpty() && !criterios.eof(); criterios.next()) {
        const QString operador = textOf(criterios, Operador);
        const QString campo = textOf(criterios, Campo);
        QString parte = legendas.value(campo, campo) + QLatin1Char(' ') + palavraCriterio(operador);
        if (operador != QLatin1String("NULO"))
            parte += QLatin1Char(' ') + textOf(criterios, Valor1);
        if (operador == QLatin1String("ENTRE"))
            parte += QLatin1Char(' ') + palavraCriterio(QStringLiteral("E")) + QLatin1Char(' ') + textOf(criterios, Valor2);
        if (!partes.isEmpty())
            parte = palavraCriterio(textOf(criterios, Conector)) + QLatin1Char(' ') + parte;
        partes << parte;
    }
    criterios.first();
    return partes.join(QLatin1Char(' '));
}

QString TF_FiltroGlobal2::erroCriterio()
{
    return tr("Erro no Critério de Seleção!");
}

QString TF_FiltroGlobal2::valorInvalido(const QString &campo, const QString &valor)
{
    // Both arguments go in one call on purpose of correctness: they are replaced in a single pass,
    // so a value that itself contains "%2" is shown as typed instead of receiving the field name.
    return tr("O valor \"%1\" do campo %2 não é um número. Corrija o critério.").arg(valor, campo);
}

QString TF_FiltroGlobal2::dataInvalida()
{
    return tr("Data Inválida!") + QStringLiteral("\n\r") + tr("Formato válido : DD/MM/AAAA");
}

// --- the controls of the current row -------------------------------------------

void TF_FiltroGlobal2::showCurrentRow()
{
    if (m_showing)
        return;
    m_showing = true;
    const bool active = Q_Criterio.isOpen() && (Q_Criterio.recordCount() > 0);
    auto showCombo = [&](QComboBox *combo, const QString &name) {
        combo->setCurrentIndex(active ? combo->findData(textOf(Q_Criterio, name)) : -1);
    };
    auto showEdit = [&](QLineEdit *edit, const QString &name) {
        const QString text = active ? textOf(Q_Criterio, name) : QString();
        // Compared without outer blanks because textOf trims. After typing "abc " the table gives
        // "abc", the two count as equal and the edit keeps its blank and its cursor position.
        if (edit->text().trimmed() != text)
            edit->setText(text);
    };
    showCombo(ui->DBComboBox3, Conector);
    showCombo(ui->DBComboBox1, Campo);
    showCombo(ui->DBComboBox2, Operador);
    showEdit(ui->DBEdit1, Valor1);
    showEdit(ui->DBEdit2, Valor2);
    m_showing = false;
}

// Stores the user's pick in the current row. The row stays in edit state; the pending change is
// posted when Filtro moves to the first row.
void TF_FiltroGlobal2::writeCombo(QComboBox *combo, const QString &fieldName)
{
    if (m_showing)
        return;
    // Taken before the edit: on an empty table the edit inserts a row, and
    // showing that row's defaults moves the combo away from the pick.
    const QString picked = combo->currentData().toString();
    widgets::ErrorRouting::guard([&] {
        if (Q_Criterio.state() == data::Query::Browse)
            Q_Criterio.edit(); // on an empty table this inserts a row
        Q_Criterio.fieldByName(fieldName)->setValue(picked);
    });
    // Puts the pick back if the defaults of a newly inserted row replaced it on screen, with
    // m_showing set as for any display change.
    if (combo->currentData().toString() != picked) {
        m_showing = true;
        combo->setCurrentIndex(combo->findData(picked));
        m_showing = false;
    }
}

// The same path as writeCombo for a value edit. The text is stored as typed, outer blanks
// included; the readers trim it through textOf.
void TF_FiltroGlobal2::writeEdit(QLineEdit *edit, const QString &fieldName)
{
    if (m_showing)
        return;
    const QString text = edit->text();
    widgets::ErrorRouting::guard([&] {
        if (Q_Criterio.state() == data::Query::Browse)
            Q_Criterio.edit();
        Q_Criterio.fieldByName(fieldName)->setValue(text);
    });
    if (edit->text() != text) { // a new row's defaults were shown meanwhile
        m_showing = true;
        edit->setText(text);
        m_showing = false;
    }
}

// --- handlers ---------------------------------------------------------------

void TF_FiltroGlobal2::B_OK1Click()
{
    // Ends the exec call in Filtro, which then checks the rows; accepting does not mean that the
    // criteria are valid.
    done(QDialog::Accepted);
}

void TF_FiltroGlobal2::B_Cancela1Click()
{
    done(QDialog::Rejected);
}

// Gives a new row its starting values. Every row gets a connector, although criteriaLines does not
// use that of the first. CampoDefault is the first field of the query being filtered, set by
// Filtro, and does not replace a field the row already has.
void TF_FiltroGlobal2::Q_CriterioAfterInsert(data::Query &DataSet)
{
    DataSet.fieldByName(Conector)->setValue(QStringLiteral("E"));
    DataSet.fieldByName(Operador)->setValue(QStringLiteral("IGUAL"));
    if (textOf(DataSet, Campo).isEmpty())
        DataSet.fieldByName(Campo)->setValue(CampoDefault);
}

// Drops the values the new operator has no use for: NULO takes none, ENTRE takes two, the others
// one. Switching from ENTRE to IGUAL therefore clears VALOR2. Values already null are left alone,
// so the row gets no needless change.
void TF_FiltroGlobal2::DBComboBox2Change()
{
    if (!Q_Criterio.isOpen() || Q_Criterio.recordCount() == 0)
        return;
    const QString operador = textOf(Q_Criterio, Operador);
    if (operador == QLatin1String("NULO")) {
        if (!Q_Criterio.fieldByName(Valor1)->isNull())
            Q_Criterio.fieldByName(Valor1)->clear();
        if (!Q_Criterio.fieldByName(Valor2)->isNull())
            Q_Criterio.fieldByName(Valor2)->clear();
    } else if (operador != QLatin1String("ENTRE")) {
        if (!Q_Criterio.fieldByName(Valor2)->isNull())
            Q_Criterio.fieldByName(Valor2)->clear();
    }
}

// NULO compares with no value, so the edit is locked and its cursor shows it.
void TF_FiltroGlobal2::DBEdit1Click()
{
    const bool nulo = textOf(Q_Criterio, Operador) == QLatin1String("NULO");
    ui->DBEdit1->setReadOnly(nulo);
    ui->DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

// Only ENTRE has a second value; for any other operator the edit is locked.
void TF_FiltroGlobal2::DBEdit2Click()
{
    const bool entre = textOf(Q_Criterio, Operador) == QLatin1String("ENTRE");
    ui->DBEdit2->setReadOnly(!entre);
    ui->DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

// --- the filter -----------------------------------------------------------------

QStringList TF_FiltroGlobal2::criteriaLines(const data::Query &MTable)
{
    // Turns the rows into SQL lines, throwing at the first bad row. Two rows joined by OU give
    // three lines: "WHERE ", the first condition after two blanks, and the second beginning with
    // "OR". An empty table gives no lines, not even the WHERE. It walks the table, so callers go
    // back to the first row afterwards.
    QStringList lines;
    Q_Criterio.first();
    bool firstRow = true;
    while (!Q_Criterio.isEmpty() && !Q_Criterio.eof()) {
        const QString operador = textOf(Q_Criterio, Operador);
        const QString campo = textOf(Q_Criterio, Campo);
        QString conector;
        // The first condition follows WHERE directly, so its connector is neither used nor
        // checked.
        if (!firstRow) {
            conector = conectorSql(textOf(Q_Criterio, Conector));
            if (conector.isEmpty())
                throw InvalidCriteria();
        }
        const QString sqlOperator = operadorSql(operador);
        // The field must exist in the query being filtered; criteria remembered from a query with
        // other columns are refused here instead of reaching the server.
        const data::Field *field = campo.isEmpty() ? nullptr : MTable.findField(campo);
        if (sqlOperator.isEmpty() || !field)
            throw InvalidCriteria();

        // the value, checked and quoted by the column's kind
        auto literal = [&](const QString &typed) -> QString {
            // Dates have their own check and their own exception, so that the user is told the
            // expected format.
            if (field->type() == data::FieldType::DateTime) {
                const auto date = CriteriaValue::date(typed);
                if (!date)
                    throw InvalidDate();
                return *date;
            }
            const auto value = CriteriaValue::literalFor(field->type(), typed);
            if (!value)
                throw InvalidCriteria{campo, typed};
            return *value;
        };
        const QString valor1 = textOf(Q_Criterio, Valor1);
        QString value;
        if (operador == QLatin1String("NULO")) {
            value.clear();
        } else if (operador == QLatin1String("DENTRO")) {
            // The whole list is checked at once, without the column's kind, so an error here names
            // no field.
            const auto list = CriteriaValue::inList(valor1);
            if (!list)
                throw InvalidCriteria();
            value = QLatin1Char('(') + *list + QLatin1Char(')');
        } else if (operador == QLatin1String("CONTENDO")) {
            // The % signs are added before the check, so that they end up inside the literal:
            // typing abc passes %abc% on.
            value = literal(QLatin1Char('%') + valor1 + QLatin1Char('%'));
        } else if (operador == QLatin1String("INICIADO")) {
            value = literal(valor1 + QLatin1Char('%'));
        } else if (operador == QLatin1String("FINALIZADO")) {
            value = literal(QLatin1Char('%') + valor1);
        } else if (operador == QLatin1String("ENTRE")) {
            // Each end is checked on its own. The result is the first literal, AND, then the
            // second, which completes BETWEEN.
            value = literal(valor1);
            value += QStringLiteral(" AND ") + literal(textOf(Q_Criterio, Valor2));
        } else {
            value = literal(valor1);
        }

        if (firstRow)
            lines << QStringLiteral("WHERE ");
        lines << conector + QStringLiteral("  ") + frame::TextRules::quotedIdentifier(campo) + QLatin1Char(' ') + sqlOperator
                     + QLatin1Char(' ') + value;
        firstRow = false;
        Q_Criterio.next();
    }
    return lines;
}

// Tries the text by opening it with one more condition at its end, and tells whether the server
// accepted it. The query's text is changed for good, which is why Filtro passes QryTeste and not
// the main query.
bool TF_FiltroGlobal2::TestaCriterio(data::Query &Qry)
{
    QStringList text = Qry.sql();
    // Filtro adds a WHERE exactly when there are criteria rows, so this tells whether the extra
    // condition continues a clause with AND or has to start one.
    const bool hasCriteria = Q_Criterio.isOpen() && !Q_Criterio.isEmpty();
    text << (hasCriteria ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0"));
    Qry.setSql(text);
    setParametersByPosition(Qry, ParametersValues);
    // A criterion the server refuses fails the test; a lost connection goes on
    // to the error routing, which offers to reconnect.
    bool opened = false;
    try {
        Qry.open();
        opened = Qry.isOpen();
    } catch (const data::DatabaseError &e) {
        if (e.isConnectionLost())
            throw;
        opened = false;
    }
    // An error on closing does not change the answer, which depends on the opening alone.
    try {
        Qry.close();
    } catch (...) {
    }
    return opened;
}

// Runs one whole filter dialogue for MTable. OK tells the caller the outcome: it turns true only
// after the query has opened with the new text. Until step 8 MTable's statement is untouched, so
// cancelling or a refused test leaves it as it was.
void TF_FiltroGlobal2::Filtro(data::Query &MTable)
{
    ClearOnExit clear{ParametersValues};

    // 1. the fields of the main query
    ui->DBComboBox1->clear();
    // Reset before the fields are read, so a query without fields does not inherit the default of
    // an earlier run.
    CampoDefault.clear();
    for (int i = 0; i < MTable.fieldCount(); ++i)
        ui->DBComboBox1->addItem(legenda(MTable.field(i)->name()), MTable.field(i)->name());
    if (MTable.fieldCount() > 0)
        CampoDefault = MTable.field(0)->name();
    // 2. its parameter values
    ParametersValues = MTable.params().values();
    // 3. the text
    QStringList working = MTable.sql();
    QStringList orderBy;

    // 4. the dialog, shown again with what was typed while a value is refused
    Q_Criterio.first();
    showCurrentRow();
    OK = false;
    for (;;) {
        if (exec() != QDialog::Accepted)
            return;
        Q_Criterio.first(); // takes a pending edit of the current row
        try {
            // Called only for its checks; the lines are thrown away and built again in step 6.
            criteriaLines(MTable);
            break;
        } catch (const InvalidDate &) {
            widgets::MessageService::error(dataInvalida(), this);
        } catch (const InvalidCriteria &invalid) {
            widgets::MessageService::error(
                invalid.campo.isEmpty() ? erroCriterio() : valorInvalido(legenda(invalid.campo), invalid.valor), this);
        }
        Q_Criterio.first();
        showCurrentRow();
    }

    // 5. keep the order-by part aside and drop the where part
    Q_Criterio.first(); // takes a pending edit of the current row
    const int orderByLine = QueryTextMarkers::orderByLine(working);
    if (orderByLine >= 0) {
        orderBy = working.mid(orderByLine);
        working = working.mid(0, orderByLine);
    }
    const int whereLine = QueryTextMarkers::whereLine(working);
    if (whereLine >= 0)
        working = working.mid(0, whereLine);

    // 6. one line per criteria row
    QStringList lines;
    try {
        lines = criteriaLines(MTable);
    } catch (const InvalidDate &) {
        Q_Criterio.first();
        widgets::MessageService::error(dataInvalida(), this);
        return;
    } catch (const InvalidCriteria &) {
        Q_Criterio.first();
        widgets::MessageService::error(erroCriterio(), this);
        return;
    }
    Q_Criterio.first();
    // Accepting an empty table adds nothing, and since the old where part is already gone, the
    // list is then read unfiltered.
    if (!lines.isEmpty())
        working << QueryTextMarkers::whereMarker() << lines;

    // 7. try the new text
    QryTeste.close();
    // Without the order-by lines, since TestaCriterio appends its condition at the end and a
    // condition cannot follow ORDER BY.
    QryTeste.setSql(working);
    if (!TestaCriterio(QryTeste)) {
        // 9.
        widgets::MessageService::error(erroCriterio(), this);
        return;
    }
    // 8. the main query takes the new text
    MTable.setSql(working + orderBy);
    // The values saved in step 2 are given back after the text is replaced and before the query
    // opens.
    setParametersByPosition(MTable, ParametersValues);
    MTable.open();
    OK = true;
}

} // namespace framework
