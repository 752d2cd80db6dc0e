#pragma once

#include <QDate>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <utility>

class Session;

// What a simulated user does, each action the statements its screens send
// for it, in their order. After a save, release, undo or cancellation the
// list reads that one order again (the list's statement narrowed to it).
enum class Action { List, Open, NewOrder, HeaderSave, ItemInsert, ItemUpdate, ItemDelete, Release, Undo, Cancel };
constexpr int ActionCount = 10;
const char *actionName(Action action);

// What every user shares, read once before the users start.
struct Fixture
{
    int company = 1;
    QDate today;          // the server's
    QList<double> orders; // pending orders of the company the users work on
    QStringList products; // products of the company's price table its agent sells
    QList<double> destinations;
};

// A refusal the module makes itself, before the server would: the order was
// changed by another user since it was read, or the product is already on it.
struct Refusal
{
    QString kind;
};

// One simulated user: what its windows hold (the order open in the editor,
// its items) and what it did that it must undo (releases, items it added).
class User
{
public:
    // everyAction: the actions in turn, so that a single user measures each
    // of them as often (the reference of the levels with many users).
    User(Session &session, const Fixture &fixture, quint32 seed, bool everyAction = false);

    // The next action: what the user wants to do, or first opening the order
    // it wants to do it on.
    Action choose();
    // The actions in turn from now on (true), or the user's own mix again.
    void setEveryAction(bool everyAction) { m_everyAction = everyAction; }
    // Sends the action's statements; a refusal or a server error is thrown.
    void perform(Action action);
    // What the user leaves when its time is over (not measured): its
    // releases undone, the orders it created and did not cancel deleted.
    void leave();
    // Items the user added and did not delete: "order item" pairs.
    QList<std::pair<double, double>> itemsLeft() const { return m_items; }

private:
    struct Order
    {
        double id = 0;
        QVariantMap header;     // the list's row
        QList<QVariantMap> items;
        bool isPending() const;
    };

    Action wants();
    bool needsOrder(Action action, double *order);
    double any(const QList<double> &ids);

    void list();
    void open(double order);
    void newOrder();
    void saveHeader();
    void insertItem();
    void updateItem();
    void deleteItem();
    void releaseOrUndo(bool undo);
    void cancel();

    // What the editor reads for an item: the destination's customer and the
    // origin's agent (dadosPedido), the customer's collection kind and the
    // origin's transfer parameters.
    struct Terms
    {
        QVariantMap customer;
        QVariantMap parameters;
        double collection = 0;
    };

    void readRow(Order &order);
    void checkCompanies();
    void checkStoredHeader();
    void storeHeader();
    void readItems();
    void destinationCheck();
    Terms readTerms();
    Terms openItemDialog();
    QVariantMap checkProduct(const Terms &terms, const QString &code, bool inserting);
    QVariantMap validateItem(const QVariantMap &item);
    void writeItem(const QStringList &statement, const QVariantMap &values);

    Session &m_session;
    const Fixture &m_fixture;
    QRandomGenerator m_random;
    bool m_everyAction;
    int m_turn = 0;
    Action m_intent = Action::List;
    bool m_hasIntent = false;
    double m_target = 0;
    Order m_open;
    QList<double> m_released;
    QList<double> m_created;
    QList<std::pair<double, double>> m_items;
};
