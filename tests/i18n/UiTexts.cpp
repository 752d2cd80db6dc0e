/*
 * Turns a window into a keyed set of the texts it shows, reads a translation catalogue from its
 * XML file, and uses both to find Portuguese left behind. A reading walks down the widget tree,
 * with menus and grids handled by their own helpers, and everything is stored through add.
 * portugueseLeft then matches two readings by key and looks the texts up in the catalogue. Texts
 * pass through plain before they are compared, so accelerator marks make no difference.
 */
#include "UiTexts.h"

#include <widgets/DBLookupComboBox.h>
#include <widgets/DBText.h>
#include <widgets/DataSetModel.h>
#include <widgets/GridBand.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridColumn.h>
#include <widgets/GridTableView.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QXmlStreamReader>

namespace uitexts {

namespace {

// Blank texts leave no entry, so stored texts are never blank. Inserting under an existing key
// replaces its value, so if two widgets share a path and suffix, the last one read remains.
void add(Snapshot &s, const QString &where, const QString &text, bool data = false)
{
    if (!text.trimmed().isEmpty())
        s.insert(where, {text, data});
}

// A submenu adds its action's name to the path: entry B in the submenu of action A in menu M gets
// the key M/A/B:action.
void readActions(Snapshot &s, const QString &where, const QList<QAction *> &actions)
{
    for (QAction *a : actions) {
        const QString at = where + QLatin1Char('/') + a->objectName();
        if (!a->isSeparator())
            add(s, at + QStringLiteral(":action"), a->text());
        if (a->menu())
            readActions(s, at, a->menu()->actions());
    }
}

// Hidden columns give neither caption nor cells, but they still count in the numbering, so a key
// names the same column index in both readings.
void readGrid(Snapshot &s, const QString &where, widgets::GridTableView *grid)
{
    for (int i = 0; i < grid->columnCount(); ++i)
        if (grid->column(i)->isVisible())
            add(s, where + QStringLiteral(":column%1").arg(i), grid->column(i)->caption());
    if (auto *banded = qobject_cast<widgets::GridBandedTableView *>(grid))
        for (int i = 0; i < banded->bandCount(); ++i)
            add(s, where + QStringLiteral(":band%1").arg(i), banded->band(i)->caption());
    // Model column i is taken as grid column i. The bound check stops column() from being asked
    // for more columns than the grid has, and the cells are marked as data.
    const widgets::DataSetModel *model = grid->dataModel();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (column < grid->columnCount() && grid->column(column)->isVisible())
                add(s, where + QStringLiteral(":cell%1,%2").arg(row).arg(column),
                    model->data(model->index(row, column), Qt::DisplayRole).toString(), true);
}

void readWidget(Snapshot &s, const QString &where, QWidget *w)
{
    if (w->isWindow())
        add(s, where + QStringLiteral(":title"), w->windowTitle());
    add(s, where + QStringLiteral(":hint"), w->toolTip());
    // The first matching type wins, so DBText is asked before QLabel: its text has to be marked as
    // data, not taken for a caption.
    if (auto *text = qobject_cast<widgets::DBText *>(w))
        add(s, where + QStringLiteral(":value"), text->text(), true);
    else if (auto *label = qobject_cast<QLabel *>(w))
        add(s, where + QStringLiteral(":text"), label->text());
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        add(s, where + QStringLiteral(":text"), button->text());
    else if (auto *group = qobject_cast<QGroupBox *>(w))
        add(s, where + QStringLiteral(":title"), group->title());
    else if (auto *tabs = qobject_cast<QTabBar *>(w))
        for (int i = 0; i < tabs->count(); ++i)
            add(s, where + QStringLiteral(":tab%1").arg(i), tabs->tabText(i));
    else if (auto *grid = qobject_cast<widgets::GridTableView *>(w))
        readGrid(s, where, grid);
    else if (auto *combo = qobject_cast<QComboBox *>(w);
             combo && !qobject_cast<widgets::DBLookupComboBox *>(w)) {
        // a list of the query's field names (the criteria's field) is data,
        // and so are the items and users an order's history names (the
        // entries of its filters that carry a value)
        const bool fieldNames = combo->objectName() == QLatin1String("DBComboBox1");
        const bool historyFilter = combo->objectName() == QLatin1String("cmbItem")
            || combo->objectName() == QLatin1String("cmbUsuario");
        // A DBLookupComboBox never gets here, so its items stay out of the snapshot. In the
        // history filters the mark is set item by item.
        for (int i = 0; i < combo->count(); ++i)
            add(s, where + QStringLiteral(":item%1").arg(i), combo->itemText(i),
                fieldNames || (historyFilter && combo->itemData(i).isValid()));
    }
    readActions(s, where, w->actions());
    // Child windows are left out, as they are read on their own. A QMenu is a popup and so counts
    // as a window; it fails the first test and has its actions read in the second branch. A child
    // without an object name goes by its class name.
    for (QObject *child : w->children())
        if (auto *c = qobject_cast<QWidget *>(child); c && !c->isWindow())
            readWidget(s, where + QLatin1Char('/') + (c->objectName().isEmpty()
                                                          ? QString::fromLatin1(c->metaObject()->className())
                                                          : c->objectName()),
                       c);
        else if (auto *menu = qobject_cast<QMenu *>(child))
            readActions(s, where + QLatin1Char('/') + menu->objectName(), menu->actions());
}

} // namespace

// The result holds strings and no widget pointers, so it stays usable after the window has changed
// its language.
Snapshot read(QWidget *window)
{
    Snapshot s;
    readWidget(s, window->objectName(), window);
    return s;
}

QString plain(const QString &text)
{
    QString t = text;
    // A doubled ampersand stands for a literal one, so it is parked as a control character while
    // the single marks are removed: "&Save && E&xit" becomes "Save & Exit".
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t.trimmed();
}

Catalogue load(const QString &fileName)
{
    Catalogue c;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return c;
    QXmlStreamReader xml(&file);
    // Outlives one pass of the loop: in a catalogue the translation follows its source, so an
    // untranslated entry is filed under the source read last.
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = plain(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            c.sources.insert(source);
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // Nested elements, such as the forms of a plural, would be a reading error and end the
            // loop without IncludeChildElements.
            const QString translation = plain(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            c.translations.insert(translation);
            if (unfinished || translation.isEmpty())
                c.untranslated.insert(source);
        }
    }
    return c;
}

QStringList portugueseWords(const QString &text)
{
    // Accents that Spanish shares, such as á or é, are not in the class, so a Portuguese word with
    // only those is not found here.
    static const QRegularExpression word(QStringLiteral("[\\w]*[ãõçâêôÃÕÇÂÊÔ][\\w]*"));
    QStringList words;
    for (auto m = word.globalMatch(text); m.hasNext();)
        words << m.next().captured();
    return words;
}

QStringList portugueseLeft(const Snapshot &portuguese, const Snapshot &other, const Catalogue &catalogue,
                           const QSet<QString> &allowedWords)
{
    static const QRegularExpression letter(QStringLiteral("[A-Za-zÀ-ÿ]"));
    QStringList left;
    for (auto it = other.cbegin(); it != other.cend(); ++it) {
        const QString text = plain(it->text);
        // A text can be spelt alike in both languages. If the Spanish catalogue has "Cancelar"
        // both as source and as translation, neither the first nor the last test reports it.
        const bool translation = catalogue.translations.contains(text);
        QString why;
        if (catalogue.sources.contains(text) && !translation)
            why = QStringLiteral("a Portuguese text of the catalogue");
        // This test applies to data and to translated texts too, so names from the database have
        // to be in allowedWords. Its reason replaces the one above, which keeps the report at one
        // line per text.
        for (const QString &w : portugueseWords(text))
            if (!allowedWords.contains(w))
                why = QStringLiteral("the Portuguese word ") + w;
        // Data may rightly stay the same in each language, and a text without letters has nothing
        // to translate, so neither is reported as unchanged. A key missing from the Portuguese
        // reading cannot be compared.
        const auto before = portuguese.constFind(it.key());
        if (why.isEmpty() && !it->data && !translation && before != portuguese.cend()
            && plain(before->text) == text && text.contains(letter))
            why = QStringLiteral("unchanged from Portuguese");
        if (!why.isEmpty())
            left << it.key() + QStringLiteral(" \"") + text + QStringLiteral("\": ") + why;
    }
    return left;
}

} // namespace uitexts
