#pragma once

#include <QString>
#include <QVariant>

namespace data {

// A named parameter of a statement (":EMPRESA"). A null value is bound as SQL
// NULL, and so is empty text.
class Param
{
public:
    Param() = default;
    explicit Param(const QString &name, const QVariant &value = {})
        : m_name(name), m_value(value) {}

    QString name() const { return m_name; }
    QVariant value() const { return m_value; }
    void setValue(const QVariant &value) { m_value = value; }
    bool isNull() const;
    void clear() { m_value = QVariant(); }

    QString asString() const { return m_value.toString(); }

private:
    QString m_name;
    QVariant m_value;
};

} // namespace data
