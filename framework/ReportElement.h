#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <Qt>

namespace framework {

// One printable element of a report band. Positions and sizes are report
// pixels (96 per inch) from the band's top left.
class ReportElement
{
public:
    enum class Kind {
        Label,      // fixed text
        DataText,   // the text of a field of the report's data set
        DateTime,   // the date and time the report was made
        PageNumber, // the number of the page being printed
        Image,      // a picture stretched to the frame
        Line,       // a horizontal line across the band
    };
    // Where the band puts an element that follows it: at its left edge, at
    // its right edge, or where its left says.
    enum class BandAlignment { None, Left, Right };

    ReportElement() = default;
    ReportElement(const QString &name, Kind kind, const QRect &geometry)
        : name(name), kind(kind), geometry(geometry) {}

    QString name;
    Kind kind = Kind::Label;
    QRect geometry;
    QString text;       // Label: the caption
    QString fieldName;  // DataText: the field
    Qt::Alignment alignment = Qt::AlignLeft;
    BandAlignment alignToBand = BandAlignment::None;
    QFont font;
    bool transparent = true;
    QColor background = Qt::white;
    bool enabled = true;
    int tag = 0;
    QImage picture;     // Image

    int right() const { return geometry.x() + geometry.width(); }
};

} // namespace framework
