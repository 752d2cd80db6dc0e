#pragma once

#include <QObject>
#include <QStringList>

namespace data {

// The insert, modify and delete statements that store a query's cached
// changes. In them, :NAME takes the current value of field NAME and
// :OLD_NAME the value the field had when read from the server.
class UpdateSql : public QObject
{
    Q_OBJECT
public:
    explicit UpdateSql(QObject *parent = nullptr) : QObject(parent) {}

    QStringList insertSql() const { return m_insertSql; }
    QStringList modifySql() const { return m_modifySql; }
    QStringList deleteSql() const { return m_deleteSql; }
    void setInsertSql(const QStringList &lines) { m_insertSql = lines; }
    void setModifySql(const QStringList &lines) { m_modifySql = lines; }
    void setDeleteSql(const QStringList &lines) { m_deleteSql = lines; }

private:
    QStringList m_insertSql;
    QStringList m_modifySql;
    QStringList m_deleteSql;
};

} // namespace data
