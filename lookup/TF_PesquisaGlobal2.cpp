/*
 * Offers a pick-one lookup over a select passed to Open, which wraps it, opens it and only then
 * sets up the search panel and blocks in exec. The search itself and the reading of the confirmed
 * row come from WordSearchDialog. This class supplies the operator list, the captions, the panel's
 * menu and the starting focus.
 */
#include "TF_PesquisaGlobal2.h"

#include "LookupStatements.h"
#include "QueryCloser.h"

#include <data/Field.h>
#include <data/Query.h>
#include <widgets/DBGrid.h>
#include <widgets/SpeedButton.h>
#include <widgets/StandardIcon.h>

#include <QAction>
#include <QLineEdit>
#include <QStyle>

namespace lookup {

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

namespace {

QStringList operators2()
{
    // The three words are spelled as Statements::comparacao tests them; the rest pass into the SQL
    // unchanged.
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
            QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
}

} // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : WordSearchDialog(QStringLiteral("B_Pesquisa"), operators2(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa()->setGlyph(widgets::standardIcon(this, QStyle::SP_FileDialogContentsView));
    setControlMenu(Panel1(), PopupMenu2);
    retranslateUi();
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() = default;

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    Query->close();
    Query->setSql(Statements::pesquisa(SQL));

    // Stands before the opening so that a failed open is closed too. The returned value is worked
    // out before the closer runs, while the row can still be read.
    QueryCloser closer(Query);
    Query->open();

    if (Style == pgWordSearch) {
        setSearchOffered(true);
        fillColumnList();
        selectDefaults(DefaultField, DefaultOperator);
    } else {
        setSearchOffered(false);
    }

    if (exec() != QDialog::Accepted)
        return {};
    return confirmedValue(ResultField);
}

void TF_PesquisaGlobal2::showEvent(QShowEvent *event)
{
    WordSearchDialog::showEvent(event);
    // Focus is taken only when the search box is offered.
    if (Word_Search()->isVisibleTo(this) && Word_Search()->isEnabled())
        Word_Search()->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal2::retranslateUi()
{
    WordSearchDialog::retranslateUi();
    B_Pesquisa()->setCaption(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    Localizar1->setText(tr("&Localizar"));
}

} // namespace lookup
