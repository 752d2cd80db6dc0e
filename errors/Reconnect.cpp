/*
 * Asks the user, reconnects the database found by its alias, and returns true only when
 * reconnect() came back without throwing; exceptions other than DatabaseError reach the caller.
 */
#include "Reconnect.h"

#include "Texts.h"

#include <data/Database.h>
#include <data/DatabaseError.h>
#include <frame/DatabaseAlias.h>
#include <widgets/MessageService.h>

namespace errors {

bool OfferReconnect(const data::DatabaseError &lost)
{
    using widgets::MessageService;
    const QString question = lost.message() + QStringLiteral("\n\n") + Texts::perguntaReconectar();
    if (MessageService::question(question) != QMessageBox::Yes)
        return false;
    data::Database *database = data::Database::byAlias(frame::databaseAlias());
    if (!database)
        return false;
    try {
        database->reconnect();
    } catch (const data::DatabaseError &e) {
        // The detail is preferred to the message, and section() keeps just its first line.
        const QString reason = e.detail().isEmpty() ? e.message() : e.detail();
        MessageService::error(Texts::naoReconectou(reason.section(QLatin1Char('\n'), 0, 0)));
        return false;
    }
    MessageService::information(Texts::reconectado());
    return true;
}

} // namespace errors
