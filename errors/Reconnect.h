#pragma once

namespace data {
class DatabaseError;
}

namespace errors {

// A lost connection is not an error the server can word: the user is told in
// words what became of the operation and is asked whether to reconnect. On
// yes, the connection Data_Base is re-established (the module's session
// set-up runs again) and the user is told to save again; the screens keep
// what they show. A failed attempt is told too; the next operation asks again.
// Returns true when the connection is back.
bool OfferReconnect(const data::DatabaseError &lost);

} // namespace errors
