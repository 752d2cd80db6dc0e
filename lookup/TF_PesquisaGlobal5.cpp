/*
 * Offers a pick-one lookup that takes an ordering and parameter values, and hides any column named
 * ROWID. Open prepares the statement, opens it, sets up the panel and blocks in exec; showEvent
 * then uses m_wordSearch to place the focus. Each reload of the grid hides ROWID again, and
 * afterSearch decides from the row count whether the dialog can confirm by itself.
 */
#include "TF_PesquisaGlobal5.h"

#include "LookupStatements.h"
#include "QueryCloser.h"

#include <data/Abort.h>
#include <data/Field.h>
#include <data/Query.h>
#include <widgets/DBGrid.h>
#include <widgets/DataSetModel.h>
#include <widgets/SpeedButton.h>
#include <widgets/StandardIcon.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

namespace lookup {

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

namespace {

QStringList operators5()
{
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
            QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
}

bool isRowId(const QString &name)
{
    // The whole name must match, in any letter case: "RowId" does, "ROWID1" does not.
    return name.toUpper() == QLatin1String("ROWID");
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : WordSearchDialog(QStringLiteral("B_Localiza"), operators5(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    B_Localiza()->setGlyph(widgets::standardIcon(this, QStyle::SP_FileDialogContentsView));
    B_Localiza()->setEnabled(false);
    setControlMenu(Word_Search(), PopupMenu2);

    connect(Word_Search(), &QLineEdit::textChanged, this, [this](const QString &text) {
        // textChanged also fires when code sets the text, so the button follows the box in every
        // case.
        B_Localiza()->setEnabled(!text.isEmpty());
    });

    retranslateUi();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField, const QVariantMap &Params)
{
    Query->close();
    Query->setSql(Statements::pesquisa(SQL, OrderField));
    // Values are set after the text, since the parameters they name belong to the new statement.
    for (auto p = Params.cbegin(); p != Params.cend(); ++p)
        Query->paramByName(p.key()).setValue(p.value());

    QueryCloser closer(Query);
    Query->open();

    if (Style == pgWordSearch) {
        setSearchOffered(true);
        fillColumnList();
        selectColumnAt(DefaultField);
        // Comes after selectColumnAt, so DefaultField is applied to the list while ROWID still has
        // its place in it.
        removeRowIdEntry();
        selectOperatorAt(DefaultOperator);
        // Set before exec, because showEvent reads it.
        m_wordSearch = true;
    } else {
        setSearchOffered(false);
        m_wordSearch = false;
    }

    if (exec() != QDialog::Accepted)
        return {};
    return confirmedValue(ResultField);
}

void TF_PesquisaGlobal5::removeRowIdEntry()
{
    // Goes from the last entry down, so a removal does not shift the entries still to be checked.
    for (int i = ComboBox1()->count() - 1; i >= 0; --i) {
        if (isRowId(ComboBox1()->itemData(i).toString()))
            ComboBox1()->removeItem(i);
    }
}

void TF_PesquisaGlobal5::gridReloaded()
{
    WordSearchDialog::gridReloaded();
    hideRowIdColumns();
}

void TF_PesquisaGlobal5::hideRowIdColumns()
{
    // Column positions change from one statement to the next: every column
    // but ROWID is shown.
    for (int column = 0; column < DBGrid1()->columnCount(); ++column)
        DBGrid1()->setColumnVisible(column, !isRowId(DBGrid1()->columnField(column)));
}

void TF_PesquisaGlobal5::afterSearch()
{
    // One row is confirmed at once, and two or more leave the choice to the user, starting at the
    // first. With no row the method just returns and the dialog stays open.
    const int rows = Query->recordCount();
    if (rows == 1) {
        Confirma();
    } else if (rows >= 2) {
        Query->first();
        // Ends the action: a command that started the search goes no further.
        throw data::Abort();
    }
}

void TF_PesquisaGlobal5::showEvent(QShowEvent *event)
{
    WordSearchDialog::showEvent(event);
    if (m_wordSearch) {
        Word_Search()->setFocus(Qt::OtherFocusReason);
        // Text already in the box is selected, so typing replaces it.
        Word_Search()->selectAll();
    } else {
        DBGrid1()->setFocus(Qt::OtherFocusReason);
    }
}

void TF_PesquisaGlobal5::retranslateUi()
{
    WordSearchDialog::retranslateUi();
    B_Localiza()->setCaption(tr("&Localizar"));
    B_Localiza()->setToolTip(tr("Localiza um registro"));
    Pesquisar1->setText(tr("&Localizar"));
    Localizar1->setText(tr("Localizar"));
}

} // namespace lookup
