#pragma once

#include "ReportElement.h"

#include <QColor>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace framework {

// A horizontal band of a report: page header, column header, detail or page
// footer. It owns its elements, in the order they were added.
class ReportBand
{
public:
    enum class Kind { PageHeader, ColumnHeader, Detail, PageFooter };

    ReportBand(const QString &name, Kind kind, int height);

    QString name() const { return m_name; }
    Kind kind() const { return m_kind; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    // A line along the band's top edge.
    bool frameTop() const { return m_frameTop; }
    void setFrameTop(bool on) { m_frameTop = on; }

    ReportElement *add(const ReportElement &element);
    void remove(ReportElement *element);
    ReportElement *find(const QString &name) const;
    QList<ReportElement *> elements() const;
    int count() const { return static_cast<int>(m_elements.size()); }
    // Right edge of the right-most element (0 when the band is empty).
    int rightMost() const;

private:
    QString m_name;
    Kind m_kind;
    int m_height;
    QColor m_color = Qt::white;
    bool m_frameTop = false;
    std::vector<std::unique_ptr<ReportElement>> m_elements;
};

} // namespace framework
