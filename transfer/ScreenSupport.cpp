/*
 * Small helpers the screens share for creating queries, showing refusals and moving the focus.
 */
#include "ScreenSupport.h"

#include <core/Recusa.h>
#include <data/Query.h>
#include <frame/DatabaseAlias.h>
#include <widgets/MessageService.h>

#include <QWidget>

namespace transfer {

QString databaseAlias()
{
    return frame::databaseAlias();
}

// The query comes back closed and without bound values; the caller binds, opens and owns it.
std::unique_ptr<data::Query> novaConsulta(const QStringList &lines)
{
    auto q = std::make_unique<data::Query>();
    q->setDatabaseName(databaseAlias());
    q->setSql(lines);
    return q;
}

void mostraRecusa(const core::Recusa &recusa, QWidget *parent)
{
    if (recusa.gravidade() == core::Recusa::Gravidade::Erro)
        widgets::MessageService::error(recusa.texto(), parent);
    else
        widgets::MessageService::warning(recusa.texto(), parent);
}

void focaSePuder(QWidget *control)
{
    // A control that fails one of these tests, null included, leaves the focus where it is.
    if (control && control->isEnabled() && control->isVisible() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::OtherFocusReason);
}

} // namespace transfer
