/*
 * Keeps a statement's parameters in a deque, so that adding one does not move those already handed
 * out by reference. Lookup is a linear scan, and add goes through it first, which keeps the names
 * unique.
 */
#include "Params.h"

#include "DatabaseError.h"
#include "Messages.h"

namespace data {

Params Params::fromNames(const QStringList &names)
{
    Params p;
    for (const QString &name : names)
        p.add(name);
    return p;
}

Param &Params::add(const QString &name, const QVariant &value)
{
    if (Param *p = findByName(name)) {
        p->setValue(value);
        return *p;
    }
    m_items.emplace_back(name, value);
    return m_items.back();
}

Param *Params::findByName(const QString &name)
{
    for (Param &p : m_items) {
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

const Param *Params::findByName(const QString &name) const
{
    // The cast is harmless, as the search changes nothing.
    return const_cast<Params *>(this)->findByName(name);
}

Param &Params::byName(const QString &name)
{
    if (Param *p = findByName(name))
        return *p;
    throw DatabaseError(Messages::unknownParam(name));
}

const Param &Params::byName(const QString &name) const
{
    return const_cast<Params *>(this)->byName(name);
}

QStringList Params::names() const
{
    QStringList list;
    for (const Param &p : m_items)
        list << p.name();
    return list;
}

QVariantList Params::values() const
{
    QVariantList list;
    for (const Param &p : m_items)
        list << p.value();
    return list;
}

void Params::setValues(const QVariantList &values)
{
    // The shorter list decides: three values for two parameters set two, and one value for two
    // leaves the second as it was.
    const int n = std::min(count(), static_cast<int>(values.size()));
    for (int i = 0; i < n; ++i)
        at(i).setValue(values.at(i));
}

} // namespace data
