#pragma once

#include <data/Database.h>
#include <data/Query.h>
#include <frame/DatabaseAlias.h>
#include <widgets/DataSource.h>

#include <MessageBoxes.h>
#include <TestDatabase.h>

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// A fresh database with a small item table, the module's connection attached
// to it, a window to put controls in, and every message box recorded.
class WidgetsFixture : public ::testing::Test
{
protected:
    WidgetsFixture()
    {
        database.setAlias(frame::databaseAlias());
        database.attach(db.connection());
        db.exec(QStringLiteral(
            "create table item (id int primary key, nome varchar(30), qtde numeric(12,3),"
            " data timestamp(0), obs varchar(200), cod_empresa int, tipo varchar(1));"
            "insert into item values"
            " (1, 'Alfa', 1234.5, '2024-01-10', null, 1, 'P'),"
            " (2, 'Beta', 10, '2024-02-20', 'uma' || chr(10) || 'duas', 2, 'L'),"
            " (3, 'Gama', 0.25, null, null, 99, 'C');"
            "create table empresa (codigo int primary key, razao varchar(40));"
            "insert into empresa values (1, 'Empresa Um'), (2, 'Empresa Dois');"));
    }

    std::unique_ptr<data::Query> query(const QString &sql)
    {
        auto q = std::make_unique<data::Query>();
        q->setDatabaseName(frame::databaseAlias());
        q->setSql({sql});
        return q;
    }

    // The items, open, in id order.
    std::unique_ptr<data::Query> items()
    {
        auto q = query(QStringLiteral("select * from item order by id"));
        q->open();
        return q;
    }

    // Shows the window and makes it the active one, so that focus moves.
    void showWindow()
    {
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
        QApplication::processEvents();
        window.repaint();
    }

    testsupport::TestDatabase db;
    data::Database database;
    QWidget window;
    testsupport::MessageBoxes boxes;
};
