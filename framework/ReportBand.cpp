/*
 * Keeps a band's elements in the order they were added and hands out plain pointers to them. Each
 * element has its own allocation, so its pointer stays valid while others come and go, until it is
 * removed or the band is destroyed.
 */
#include "ReportBand.h"

#include <algorithm>

namespace framework {

ReportBand::ReportBand(const QString &name, Kind kind, int height)
    : m_name(name)
    , m_kind(kind)
    , m_height(height)
{
}

ReportElement *ReportBand::add(const ReportElement &element)
{
    m_elements.push_back(std::make_unique<ReportElement>(element));
    return m_elements.back().get();
}

void ReportBand::remove(ReportElement *element)
{
    m_elements.erase(std::remove_if(m_elements.begin(), m_elements.end(),
                                    [element](const auto &e) { return e.get() == element; }),
                     m_elements.end());
}

ReportElement *ReportBand::find(const QString &name) const
{
    // With duplicate names the one added first is returned.
    for (const auto &e : m_elements)
        if (e->name == name)
            return e.get();
    return nullptr;
}

QList<ReportElement *> ReportBand::elements() const
{
    QList<ReportElement *> list;
    for (const auto &e : m_elements)
        list << e.get();
    return list;
}

int ReportBand::rightMost() const
{
    int right = 0;
    for (const auto &e : m_elements)
        right = std::max(right, e->right());
    return right;
}

} // namespace framework
