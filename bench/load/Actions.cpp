/*
 * Plays one user's turn as a choice followed by the statements for it. choose() settles on an
 * action and, where that needs an order opened, leaves its id in m_target; perform() then hands
 * over to the method that runs the statements through the session. The methods share m_open, the
 * order in the editor, and the lists of what the user released, created and added, which choose()
 * consults so that an undo, a deletion or a cancellation has something to act on. Each perform()
 * therefore needs the action choose() has just returned: the methods take m_open and the lists as
 * they find them.
 */
#include "Actions.h"

#include "ActionSupport.h"
#include "Session.h"

#include <core/Statements.h>
#include <data/DatabaseError.h>
#include <data/RowStatement.h>
#include <frame/FrameStatements.h>
#include <frame/GlobalFunctions.h>
#include <framework/FrameworkStatements.h>
#include <framework/QueryTextMarkers.h>
#include <core/ServerNames.h>
#include <core/Situation.h>
#include <transfer/Statements.h>

#include <QDateTime>

using transfer::Statements;
using namespace load;

namespace {

// What the list sends: the orders of the last 30 days of the company, every
// situation, as the search binds them.
data::Params listParams(const Fixture &f)
{
    data::Params p = params({{"PERIODO", 1.0},
                             {"DATA_INICIAL", f.today.addDays(-30)},
                             {"DATA_FINAL", f.today},
                             {"CODIGO_EMPRESA", double(f.company)}});
    // Each listed situation has a filter parameter of its own; 1.0 in all of them keeps the search
    // from leaving one out.
    for (const core::Situation &s : core::Situation::listed())
        p.add(s.filterParameter(), 1.0);
    return p;
}

const QStringList &listStatement()
{
    // A function static is built once, on the first call, even when several threads arrive
    // together; the reference returned stays valid until the program ends.
    static const QStringList lines
        = framework::QueryTextMarkers::enclosed(Statements::ordens(), QStringLiteral("LISTA"));
    return lines;
}

const QStringList &orderRowStatement()
{
    static const QStringList lines
        = data::rowStatement(Statements::ordens(), {QStringLiteral("ID_ORDEM_TRANSFERENCIA")});
    return lines;
}

} // namespace

const char *actionName(Action action)
{
    // Indexed by the enum's value, so the names must keep the order of Action: Release is 7 and
    // finds "release to shipping". A name too few would still compile and leave a null pointer at
    // the end.
    static const std::array<const char *, ActionCount> names = {
        "list, 30 days (first page)", "open an order in the editor", "new order saved", "header saved",
        "item added", "item quantity changed", "item deleted", "release to shipping", "release undone",
        "order cancelled"};
    return names[size_t(action)];
}

bool User::Order::isPending() const
{
    // A header that was never read has no SITUACAO and gives an empty text, so such an order
    // counts as not pending.
    return header.value(QStringLiteral("SITUACAO")).toString() == QLatin1String("P");
}

// The session and the fixture are kept by reference and must outlive the user. The same seed
// repeats the same random draws, though what they lead to also depends on the server's answers.
User::User(Session &session, const Fixture &fixture, quint32 seed, bool everyAction)
    : m_session(session)
    , m_fixture(fixture)
    , m_random(seed)
    , m_everyAction(everyAction)
{
}

// --- what the user does next ---------------------------------------------------

Action User::wants()
{
    // Turn 0 is List, turn 9 is Cancel and turn 10 is List again.
    if (m_everyAction)
        return Action(m_turn++ % ActionCount);
    // Weights per action: reading dominates, as at the group's desks.
    static const std::array<int, ActionCount> weights = {25, 10, 5, 10, 8, 10, 7, 8, 7, 5};
    // The weights add up to 95, so n runs from 0 to 94 and each weight takes off its share. With n
    // = 37: 37 - 25 = 12 is past List, 12 - 10 = 2 is past Open, and 2 < 5 gives NewOrder.
    int total = 0;
    for (int w : weights)
        total += w;
    int n = int(m_random.bounded(total));
    for (int i = 0; i < ActionCount; ++i) {
        if (n < weights[size_t(i)])
            return Action(i);
        n -= weights[size_t(i)];
    }
    // Not reached, as n starts below the total; it only gives the function a value on each path.
    return Action::List;
}

double User::any(const QList<double> &ids)
{
    // The list must not be empty: at() has no element to give then.
    return ids.at(int(m_random.bounded(ids.size())));
}

// Whether the action needs another order open in the editor first; *order is that order.
bool User::needsOrder(Action action, double *order)
{
    switch (action) {
    // An undo goes to the order released last and a deletion to the order of the item added last;
    // both only need opening when the editor holds another one. The lists must not be empty, which
    // choose() sees to beforehand.
    case Action::Undo:
        *order = m_released.constLast();
        return m_open.id != *order;
    case Action::ItemDelete:
        *order = m_items.constLast().first;
        return m_open.id != *order;
    case Action::Release:
    case Action::HeaderSave:
    case Action::ItemInsert:
    case Action::ItemUpdate:
        // Mostly the order already open; else another of the company's.
        if (m_open.id != 0 && m_open.isPending() && m_fixture.orders.contains(m_open.id) && m_random.bounded(10) < 7)
            return false;
        *order = any(m_fixture.orders);
        return true;
    default:
        return false;
    }
}

Action User::choose()
{
    // An intent left from the last call, whose order had to be opened first, is taken up again
    // before a new one is drawn.
    if (!m_hasIntent) {
        m_intent = wants();
        m_hasIntent = true;
    }
    // What needs something the user has not done yet becomes that.
    if (m_intent == Action::Undo && m_released.isEmpty())
        m_intent = Action::Release;
    // These replacements have to come before needsOrder(), which reads the last element of
    // m_released and m_items without a test; cancel() likewise draws from m_created.
    if (m_intent == Action::ItemDelete && m_items.isEmpty())
        m_intent = Action::ItemInsert;
    if (m_intent == Action::Cancel && m_created.isEmpty())
        m_intent = Action::NewOrder;
    if (m_intent == Action::Open) {
        // Opening is the whole wish here, so the intent is used up, unlike the Open returned below
        // on behalf of another action.
        m_target = any(m_fixture.orders);
        m_hasIntent = false;
        return Action::Open;
    }
    double order = 0;
    if (needsOrder(m_intent, &order)) {
        m_target = order;
        return Action::Open; // the intent stays for the next turn
    }
    m_hasIntent = false;
    // Tested only now because the items are known once the order is open; updateItem() draws one
    // of them and needs at least one.
    if (m_intent == Action::ItemUpdate && m_open.items.isEmpty())
        return Action::ItemInsert;
    return m_intent;
}

void User::perform(Action action)
{
    switch (action) {
    case Action::List: list(); break;
    case Action::Open: open(m_target); break;
    case Action::NewOrder: newOrder(); break;
    case Action::HeaderSave: saveHeader(); break;
    case Action::ItemInsert: insertItem(); break;
    case Action::ItemUpdate: updateItem(); break;
    case Action::ItemDelete: deleteItem(); break;
    case Action::Release: releaseOrUndo(false); break;
    case Action::Undo: releaseOrUndo(true); break;
    case Action::Cancel: cancel(); break;
    }
}

void User::leave()
{
    // Each order has a try of its own, so one that fails does not keep the rest from being cleaned
    // up. Both lists are emptied either way, and a second call does nothing. m_items is left alone
    // for itemsLeft().
    for (double order : std::as_const(m_released)) {
        try {
            m_session.run(core::Statements::desfazLiberacao(), params({{"ID_ORDEM_TRANSFERENCIA", order}}));
        } catch (...) {
        }
    }
    m_released.clear();
    for (double order : std::as_const(m_created)) {
        try {
            inTransaction(m_session, [&] {
                m_session.run(Statements::excluiOrdem(), params({{"OLD_ID_ORDEM_TRANSFERENCIA", order}}));
            });
        } catch (...) {
        }
    }
    m_created.clear();
}

// --- the list --------------------------------------------------------------------

void User::list()
{
    m_session.firstPage(listStatement(), listParams(m_fixture), 100);
}

// The list reads one order again: its statement narrowed to the order.
void User::readRow(Order &order)
{
    // The narrowed statement is still the list's, so it takes the same filter parameters plus the
    // key. When no row comes back, the header becomes an empty map.
    data::Params p = listParams(m_fixture);
    p.add(data::rowKeyParam(0), order.id);
    order.header = rowOf(m_session.run(orderRowStatement(), p));
}

void User::cancel()
{
    Order order;
    // Taken out of m_created so that leave() does not delete a cancelled order. The order is a
    // local one: the editor's m_open stays as it is.
    order.id = m_created.takeAt(int(m_random.bounded(m_created.size())));
    m_session.run(
        core::Statements::cancelaOrdem(),
        params({{"ID_ORDEM_TRANSFERENCIA", order.id}, {"MOTIVO_CANCELAMENTO", QStringLiteral("Carga desfeita")}}));
    readRow(order);
}

// --- the editor ------------------------------------------------------------------

void User::readItems()
{
    const data::Result items = m_session.run(Statements::itens(), params({{"ID_ORDEM_TRANSFERENCIA", m_open.id}}));
    // Cleared only after the query has returned, so an error leaves the former items in place. The
    // approval's answer is not used; it is sent because the editor sends it.
    m_open.items.clear();
    for (int r = 0; r < items.rowCount(); ++r)
        m_open.items << rowOf(items, r);
    m_session.run(Statements::aprovacaoOrdem(), params({{"ID_ORDEM_TRANSFERENCIA", m_open.id}}));
}

void User::destinationCheck()
{
    m_session.run(Statements::parametrosEmpresaDestino(),
                  params({{"CODIGO_EMPRESA_DESTINO", value(m_open.header, "CODIGO_EMPRESA_DESTINO")},
                          {"CODIGO_EMPRESA", value(m_open.header, "CODIGO_EMPRESA")}}));
}

// The order's row as the list holds it, then what the editor reads when it opens.
void User::open(double order)
{
    m_open = Order();
    m_open.id = order;
    // The header must be read first: the destination companies and the destination check take
    // their company codes from it.
    readRow(m_open);
    m_session.run(framework::Statements::permissoes());
    m_session.run(Statements::empresasOrigem());
    m_session.run(Statements::empresasDestino(), params({{"CODIGO_EMPRESA", value(m_open.header, "CODIGO_EMPRESA")}}));
    readItems();
    destinationCheck();
}

void User::newOrder()
{
    const double origin = m_fixture.company;
    const double destination = any(m_fixture.destinations);
    m_session.run(framework::Statements::permissoes());
    // The new id is drawn before the order exists, and the items and approval are read for it
    // although no row is stored yet.
    const double id = m_session.run(frame::Statements::proximoSequencial(core::ServerNames::sequenciaOrdem()))
                          .value(0, 0).toDouble();
    m_session.run(Statements::empresasOrigem());
    m_session.run(Statements::empresasDestino(), params({{"CODIGO_EMPRESA", origin}}));
    m_session.run(Statements::itens(), params({{"ID_ORDEM_TRANSFERENCIA", id}}));
    m_session.run(Statements::aprovacaoOrdem(), params({{"ID_ORDEM_TRANSFERENCIA", id}}));
    // The destination chosen, then the shipping date.
    const QVariantMap route
        = rowOf(m_session.run(Statements::parametrosEmpresaDestino(),
                              params({{"CODIGO_EMPRESA_DESTINO", destination}, {"CODIGO_EMPRESA", origin}})));
    // No row or a null gives 0 days, so arrival falls on the shipping date. The field is looked up
    // in capitals because rowOf() stores the column names that way.
    const double days
        = rowOf(m_session.run(Statements::diasTransito(),
                              params({{"codigo_empresa", origin}, {"codigo_empresa_destino", destination}})))
              .value(QStringLiteral("DIAS_TRANSITO"))
              .toDouble();
    // Saved: the list's checks, then the header in a write transaction.
    m_session.run(core::Statements::parametrosOrigem(), params({{"CODIGO_EMPRESA", origin}}));
    m_session.run(core::Statements::parametrosDestino(),
                  params({{"CODIGO_EMPRESA_DESTINO", destination}, {"CODIGO_EMPRESA", origin}}));
    const QDateTime shipping = m_fixture.today.startOfDay();
    inTransaction(m_session, [&] {
        m_session.run(Statements::insereOrdem(),
                      params({{"ID_ORDEM_TRANSFERENCIA", id},
                              {"CODIGO_EMPRESA", origin},
                              {"CODIGO_EMPRESA_DESTINO", destination},
                              {"DATA_EMBARQUE", shipping},
                              {"OBSERVACAO_EXPEDICAO", QStringLiteral("Carga do dia")},
                              {"SITUACAO", QStringLiteral("P")},
                              {"PREVISAO_CHEGADA", shipping.addDays(qint64(days))},
                              {"OPERACAO", value(route, "OPERACAO")}}));
    });
    // Noted only after the commit, so leave() deletes only orders that were stored. The new m_open
    // gets its header but no items.
    m_created << id;
    m_open = Order();
    m_open.id = id;
    readRow(m_open);
}

// The list's checks of the header's companies before it is stored.
void User::checkCompanies()
{
    const QVariantMap &h = m_open.header;
    m_session.run(core::Statements::parametrosOrigem(), params({{"CODIGO_EMPRESA", value(h, "CODIGO_EMPRESA")}}));
    m_session.run(core::Statements::parametrosDestino(),
                  params({{"CODIGO_EMPRESA_DESTINO", value(h, "CODIGO_EMPRESA_DESTINO")},
                          {"CODIGO_EMPRESA", value(h, "CODIGO_EMPRESA")}}));
}

// In the save's transaction: the stored header, locked, must still be the one
// the user holds.
void User::checkStoredHeader()
{
    const QVariantMap stored =
        rowOf(m_session.run(Statements::ordemGravada(), params({{"ID_ORDEM_TRANSFERENCIA", m_open.id}})));
    // Only the columns the stored row returns are compared, and as text, so an integer 10 and a
    // double 10.0 are equal. The Refusal passes through inTransaction(), which rolls back and so
    // gives up the lock.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        if (it.value().toString() != m_open.header.value(it.key()).toString())
            throw Refusal{QStringLiteral("the order was changed by another user")};
}

// What the editor does before an item action, a release or an undo: it
// stores the header it holds in edit (the origin box, which has the focus,
// checked as it is left); unchanged, there is nothing to store.
void User::storeHeader()
{
    m_session.run(Statements::parametrosEmpresa(),
                  params({{"CODIGO_EMPRESA", value(m_open.header, "CODIGO_EMPRESA")}}));
    checkCompanies();
}

void User::saveHeader()
{
    const QVariantMap &h = m_open.header;
    // Checked before the transaction begins, which keeps the row's lock down to the comparison and
    // the update.
    checkCompanies();
    // The note, with a number from 0 to 99, is the one field given a new value; the others go back
    // as they were read.
    const QString note = QStringLiteral("Conferir carga %1").arg(m_random.bounded(100));
    inTransaction(m_session, [&] {
        checkStoredHeader();
        m_session.run(Statements::alteraOrdem(),
                      params({{"CODIGO_EMPRESA", value(h, "CODIGO_EMPRESA")},
                              {"CODIGO_EMPRESA_DESTINO", value(h, "CODIGO_EMPRESA_DESTINO")},
                              {"DATA_EMBARQUE", value(h, "DATA_EMBARQUE")},
                              {"OBSERVACAO_EXPEDICAO", note},
                              {"SITUACAO", value(h, "SITUACAO")},
                              {"PREVISAO_CHEGADA", value(h, "PREVISAO_CHEGADA")},
                              {"DATA_ABATE", value(h, "DATA_ABATE")},
                              {"OPERACAO", value(h, "OPERACAO")},
                              {"OLD_ID_ORDEM_TRANSFERENCIA", m_open.id}}));
    });
    // The header must follow what was just stored: otherwise the next checkStoredHeader() could
    // take the user's own change for another user's.
    readRow(m_open);
}

void User::releaseOrUndo(bool undo)
{
    const double order = m_open.id;
    storeHeader();
    if (undo) {
        try {
            m_session.run(core::Statements::desfazLiberacao(), params({{"ID_ORDEM_TRANSFERENCIA", order}}));
        } catch (const data::DatabaseError &e) {
            // P0001 is PostgreSQL's code for an exception raised by a server function. The order
            // is dropped so that choose() does not pick it for undoing again, but the error is
            // still thrown.
            if (e.sqlState() == QLatin1String("P0001"))
                m_released.removeAll(order); // not released any more: nothing left to undo
            throw;
        }
        m_released.removeAll(order);
    } else {
        m_session.run(core::Statements::liberaOrdem(), params({{"ID_ORDEM_TRANSFERENCIA", order},
                                                          {"NOME_TERMINAL", frame::NomeTerminal().toUpper()}}));
        // Reached only when the release went through, so a failed one is never offered for
        // undoing.
        m_released << order;
    }
    readItems();
    readRow(m_open);
    destinationCheck();
}
