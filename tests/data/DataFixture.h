#pragma once

#include <data/Database.h>
#include <data/Query.h>

#include <TestDatabase.h>

#include <gtest/gtest.h>
#include <memory>

// A fresh database, and the layer's connection attached to it under the
// alias the module uses.
class DataFixture : public ::testing::Test
{
protected:
    DataFixture()
    {
        database.setAlias(QStringLiteral("Data_Base"));
        database.attach(db.connection());
    }

    std::unique_ptr<data::Query> query(const QStringList &sql)
    {
        auto q = std::make_unique<data::Query>();
        q->setDatabaseName(QStringLiteral("DATA_BASE"));
        q->setSql(sql);
        return q;
    }

    QString scalar(const QString &sql) { return db.scalar(sql); }

    testsupport::TestDatabase db;
    data::Database database;
};
