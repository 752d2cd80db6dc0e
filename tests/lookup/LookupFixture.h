#pragma once

#include <frame/DatabaseAlias.h>
#include <lookup/LookupDialogs.h>

#include <data/Database.h>
#include <data/Query.h>
#include <widgets/DBGrid.h>
#include <widgets/DataSetModel.h>
#include <widgets/ErrorRouting.h>
#include <widgets/SpeedButton.h>

#include <MessageBoxes.h>
#include <TestDatabase.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// The four lookup dialogs on a fresh demo database; message boxes and routed
// errors are recorded instead of shown.
class LookupTest : public ::testing::Test
{
protected:
    LookupTest()
    {
        database.setAlias(frame::databaseAlias());
        database.attach(db.connection());
        widgets::ErrorRouting::setHandler([this](std::exception_ptr e) {
            errors << widgets::ErrorRouting::messageOf(e);
        });
        lookup::CreateLookupDialogs();
    }

    ~LookupTest() override
    {
        lookup::FreeLookupDialogs();
        QCoreApplication::processEvents();
        widgets::ErrorRouting::setHandler({});
    }

    // Runs steps on the dialog once it shows modally; cancels it when the
    // steps leave it open.
    static void whenShown(QDialog *dialog, std::function<void()> steps)
    {
        QPointer<QDialog> d(dialog);
        QTimer::singleShot(0, dialog, [d, steps] {
            QCoreApplication::sendPostedEvents(); // a confirmation the dialog queued while showing
            if (!d || !d->isVisible())
                return;
            steps();
            if (d && d->isVisible())
                d->reject();
        });
    }

    static void clickTitle(widgets::DBGrid *grid, const QString &field)
    {
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (grid->columnField(column) == field) {
                QHeaderView *header = grid->horizontalHeader();
                const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                header->height() / 2);
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
                return;
            }
        }
        ADD_FAILURE() << "no grid column " << field.toStdString();
    }

    // The values of one column of the rows the grid shows, as text.
    static QStringList gridColumn(widgets::DBGrid *grid, const QString &field)
    {
        QStringList values;
        const widgets::DataSetModel *model = grid->dataModel();
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->value(row, field).toString();
        return values;
    }

    int scalar(const QString &sql) { return db.scalar(sql).toInt(); }

    testsupport::TestDatabase db;
    data::Database database;
    testsupport::MessageBoxes boxes;
    QStringList errors;
};

// The product lookup's statement: description first, code second.
inline QString productSql()
{
    return QStringLiteral("SELECT P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM KORVA_VEN.PRODUTO P");
}
