#pragma once

#include "Param.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <deque>

namespace data {

// The parameters of a statement, in order of first occurrence in its text.
// Names are looked up without regard to case. References returned stay valid
// while parameters are added (but not across a query's change of text).
class Params
{
public:
    Params() = default;
    // One null parameter per name.
    static Params fromNames(const QStringList &names);

    // Adds a parameter, or sets the value of the one that has that name already.
    Param &add(const QString &name, const QVariant &value = {});

    // Throws DatabaseError for a name that is not there.
    Param &byName(const QString &name);
    const Param &byName(const QString &name) const;
    Param *findByName(const QString &name);
    const Param *findByName(const QString &name) const;

    Param &at(int i) { return m_items.at(static_cast<size_t>(i)); }
    const Param &at(int i) const { return m_items.at(static_cast<size_t>(i)); }
    int count() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    QStringList names() const;

    // Values by position.
    QVariantList values() const;
    void setValues(const QVariantList &values);

    void clear() { m_items.clear(); }

private:
    std::deque<Param> m_items;
};

} // namespace data
