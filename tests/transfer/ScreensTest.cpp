/*
 * Checks how long the list and editor windows live and what they look like when opened modeless,
 * modal or through the fixture. QPointers watch the windows, turning null when one is destroyed,
 * and are compared with the global pointers that name the current list and editor. Modeless lists
 * need their deferred deletes run by hand before those checks, while the modal call and the
 * editor's release are checked at once.
 */
#include "TransferFixture.h"

#include <transfer/TransferScreens.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPointer>

using transfer::F_OrdemTransferencia;
using transfer::TF_OrdemTransferencia;
using transfer::TF_OrdemTransferenciaDetalhe;

namespace {

// Hidden lists are left out, so a list that was closed but not yet destroyed does not count.
QList<TF_OrdemTransferencia *> openLists()
{
    QList<TF_OrdemTransferencia *> lists;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *l = qobject_cast<TF_OrdemTransferencia *>(w); l && l->isVisible())
            lists << l;
    return lists;
}

// In Qt, processEvents alone does not carry out deleteLater requests; sending the DeferredDelete
// events explicitly does. Without the second call a closed list would still exist when its pointer
// is checked.
void processDeletes()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

using TransferScreens = TransferFixture;

TEST_F(TransferScreens, ModelessListsAreIndependentAndGoWhenClosed)
{
    attach();
    transfer::OpenTransferOrderList(false);
    // The global names the list opened last, so the first one must be remembered before the second
    // call replaces it.
    QPointer<TF_OrdemTransferencia> first = F_OrdemTransferencia;
    transfer::OpenTransferOrderList(false);
    QPointer<TF_OrdemTransferencia> second = F_OrdemTransferencia;
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    EXPECT_EQ(openLists().size(), 2);
    QPointer<TF_OrdemTransferenciaDetalhe> firstEditor = first->detalhe();
    EXPECT_NE(firstEditor.data(), second->detalhe());
    waitForInitialSearch(*first);
    waitForInitialSearch(*second);
    EXPECT_GT(first->MainTable.recordCount(), 0);

    // Only the first list drops the pending orders and searches again. The counts then differ if
    // the second kept its own filter and rows, which also relies on the demo data having pending
    // orders in the period.
    first->chkPendente()->setChecked(false);
    first->B_Localiza()->click();
    EXPECT_NE(first->MainTable.recordCount(), second->MainTable.recordCount());

    first->close();
    processDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(firstEditor.isNull());
    ASSERT_FALSE(second.isNull());
    // Closing an older list must not clear the global while it names a newer one; closing the
    // newer one does.
    EXPECT_EQ(F_OrdemTransferencia, second.data());
    second->close();
    processDeletes();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(F_OrdemTransferencia, nullptr);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TransferScreens, TheModalListReturnsWhenClosedAndIsGone)
{
    attach();
    QPointer<TF_OrdemTransferencia> shown;
    int rows = 0;
    whileModal([&](QWidget *window) {
        shown = qobject_cast<TF_OrdemTransferencia *>(window);
        // If some other window were modal the cast would give null, rows would stay 0 and the
        // check after the call would fail.
        if (shown) {
            waitForInitialSearch(*shown);
            rows = shown->MainTable.recordCount();
        }
    });
    // Blocks until the list closes, which whileModal does once the body has counted the rows.
    transfer::OpenTransferOrderList(true);
    ASSERT_TRUE(modalRan);
    EXPECT_GT(rows, 0);
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(F_OrdemTransferencia, nullptr);
}

TEST_F(TransferScreens, TheEditorIsReleasedWhenTheListCloses)
{
    attach();
    auto &l = openList();
    QPointer<TF_OrdemTransferenciaDetalhe> editor = l.detalhe();
    EXPECT_EQ(transfer::F_OrdemTransferenciaDetalhe, editor.data());
    l.close();
    // Checked without processDeletes: the editor must be gone as soon as close returns.
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(transfer::F_OrdemTransferenciaDetalhe, nullptr);
}

// Renders the list and the editor as a user sees them. With
// OT_SCREENSHOT_DIR set, the pictures are written there.
TEST_F(TransferScreens, RendersTheListAndTheEditor)
{
    attach();
    auto &l = openList();
    // A fixed size makes the picture's dimensions predictable; the editor below is grabbed at its
    // own size.
    l.resize(1016, 560);
    ASSERT_TRUE(moveToOrder(2));
    QApplication::processEvents();
    const QPixmap listPicture = l.grab();

    QPixmap editorPicture;
    ASSERT_TRUE(moveToOrder(15)); // shipped in part: invoice, carrier and shipped figures
    whileModal([&](QWidget *window) {
        QApplication::processEvents();
        editorPicture = window->grab();
    });
    l.B_Altera()->click();
    ASSERT_TRUE(modalRan);

    EXPECT_EQ(listPicture.size(), QSize(1016, 560));
    EXPECT_EQ(editorPicture.size(), QSize(1016, 573));
    const QString dir = qEnvironmentVariable("OT_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(listPicture.save(dir + QStringLiteral("/list.png")));
        EXPECT_TRUE(editorPicture.save(dir + QStringLiteral("/editor.png")));
    }
}
