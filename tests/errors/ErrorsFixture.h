#pragma once

#include <errors/ErrorHandler.h>
#include <errors/TF_Erro.h>

#include <data/Database.h>
#include <data/Query.h>
#include <frame/DatabaseAlias.h>
#include <widgets/ErrorRouting.h>
#include <widgets/MessageService.h>

#include <MessageBoxes.h>
#include <TestDatabase.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// The error dialog installed as the error handler, on a fresh demo database;
// message boxes are recorded instead of shown.
class ErrorsTest : public ::testing::Test
{
protected:
    ErrorsTest()
    {
        database.setAlias(frame::databaseAlias());
        database.attach(db.connection());
        errors::CreateErrorDialog();
        errors::InstallErrorHandler();
    }

    ~ErrorsTest() override
    {
        errors::FreeErrorDialog();
        QCoreApplication::processEvents();
        widgets::ErrorRouting::setHandler({});
    }

    // Runs steps on the next window shown modally (its object name goes to
    // modals); closes it when the steps leave it open. The window may show
    // only after some events were processed: the steps wait for it, for a
    // bounded number of turns of the event loop.
    void onNextModal(std::function<void(QWidget *)> steps, int turns = 200)
    {
        QTimer::singleShot(0, &context, [this, steps, turns] {
            QWidget *window = QApplication::activeModalWidget();
            if (!window) {
                if (turns > 1)
                    onNextModal(steps, turns - 1);
                return;
            }
            modals << window->objectName();
            steps(window);
            if (window->isVisible())
                window->close();
        });
    }

    // Runs one statement the way a screen's handler does: what escapes goes
    // to the error handler.
    static void screenAction(const QStringList &sql, const QVariantMap &params = {})
    {
        widgets::ErrorRouting::guard([&] {
            data::Query query;
            query.setDatabaseName(frame::databaseAlias());
            query.setSql(sql);
            for (auto it = params.begin(); it != params.end(); ++it)
                query.paramByName(it.key()).setValue(it.value());
            query.execSql();
        });
    }

    int inconsistencies()
    {
        return db.scalar(QStringLiteral("select count(*) from korva_fis.inconsistencia_contabilizacao")).toInt();
    }

    testsupport::TestDatabase db;
    data::Database database;
    QObject context;
    testsupport::MessageBoxes boxes;
    QStringList modals;
};
