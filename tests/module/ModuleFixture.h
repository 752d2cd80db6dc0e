/*
 * Ties a test to its own database and recorded message boxes, and takes the module down before
 * either of them goes.
 */
#pragma once

#include <module/ClockCheck.h>
#include <module/Module.h>

#include <MessageBoxes.h>
#include <TestDatabase.h>

#include <QApplication>
#include <QStringList>
#include <gtest/gtest.h>

// A started module on a fresh demo database, with every message box recorded
// instead of shown.
class ModuleFixture : public ::testing::Test
{
protected:
    explicit ModuleFixture(testsupport::MessageBoxes::Unasked unasked = testsupport::MessageBoxes::Unasked::Ok)
        : boxes(unasked)
    {
    }

    ~ModuleFixture() override
    {
        QApplication::closeAllWindows(); // modeless lists
        // Windows that delete themselves on closing do so through a posted event; it is delivered
        // here, while the module still runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        module::LibExit();
        module::SetLocalClock({});
    }

    void writeSessionRow(const QString &name, int order, const QString &value)
    {
        // The texts are put between quotes as they are, so they must not contain a quote.
        db.exec(QStringLiteral("insert into korva.korva_session (name, n_value, c_value) values ('%1', %2, '%3')")
                    .arg(name, QString::number(order), value));
    }

    int sessionRowCount() { return db.scalar(QStringLiteral("select count(*) from korva.korva_session")).toInt(); }

    testsupport::TestDatabase db;
    testsupport::MessageBoxes boxes;
};
