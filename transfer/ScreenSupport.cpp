#include "ScreenSupport.h"

#include <data/Field.h>
#include <data/Query.h>
#include <frame/DatabaseAlias.h>

#include <QWidget>

#include <cmath>

namespace transfer {

QString databaseAlias()
{
    return frame::databaseAlias();
}

std::unique_ptr<data::Query> novaConsulta(const QStringList &lines)
{
    auto q = std::make_unique<data::Query>();
    q->setDatabaseName(databaseAlias());
    q->setSql(lines);
    return q;
}

QString textoCodigo(double value)
{
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return QString::number(static_cast<qlonglong>(value));
    return QString::number(value, 'g', 15);
}

double numero(const data::Query &query, const QString &field)
{
    if (!query.isOpen() || query.isEmpty())
        return 0;
    return query.fieldByName(field)->asFloat();
}

void focaSePuder(QWidget *control)
{
    if (control && control->isEnabled() && control->isVisible() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::OtherFocusReason);
}

} // namespace transfer
