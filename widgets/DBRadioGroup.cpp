/*
 * Maps radio buttons to stored values by position: the id of a button in m_group is its index in
 * m_values. Field changes arrive as refreshNeeded and go through showValue(), which checks the
 * matching button; clicks arrive in buttonClicked(), which writes the value and falls back to
 * showValue() when that fails. rebuild() recreates the buttons when the values, their number or
 * the columns are set anew, and an event filter on them turns their focus events into those of one
 * control.
 */
#include "DBRadioGroup.h"

#include "DataControl.h"
#include "DisplayFormat.h"
#include "ErrorRouting.h"

#include <data/Field.h>

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QRadioButton>

namespace widgets {

DBRadioGroup::DBRadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , m_link(this)
    , m_group(new QButtonGroup(this))
    , m_layout(new QGridLayout(this))
{
    m_layout->setContentsMargins(8, 4, 8, 4);
    connect(&m_link, &FieldDataLink::refreshNeeded, this, &DBRadioGroup::refresh);
    connect(m_group, &QButtonGroup::idClicked, this, &DBRadioGroup::buttonClicked);
}

void DBRadioGroup::setDataSource(DataSource *source)
{
    m_link.setDataSource(source);
}

DataSource *DBRadioGroup::dataSource() const
{
    return m_link.dataSource();
}

void DBRadioGroup::setDataField(const QString &fieldName)
{
    m_link.setFieldName(fieldName);
}

QString DBRadioGroup::dataField() const
{
    return m_link.fieldName();
}

data::Field *DBRadioGroup::field() const
{
    return m_link.field();
}

void DBRadioGroup::setItems(const QStringList &captions, const QStringList &values)
{
    const QStringList newValues = values.isEmpty() ? captions : values;
    const bool sameItems = captions.size() == m_buttons.size() && newValues == m_values;
    m_captions = captions;
    m_values = newValues;
    if (!sameItems) {
        rebuild();
        return;
    }
    // Only the captions change (a new language): the buttons, their focus and
    // their place in the tab order stay.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setText(captions.at(i));
}

void DBRadioGroup::setColumns(int columns)
{
    m_columns = qMax(1, columns);
    rebuild();
}

void DBRadioGroup::rebuild()
{
    for (QRadioButton *b : std::as_const(m_buttons)) {
        m_group->removeButton(b);
        delete b;
    }
    m_buttons.clear();
    // Rounded up, and filled column by column: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3, so
    // items 0 to 2 stand in the first column and 3 and 4 in the second.
    const int perColumn = (static_cast<int>(m_captions.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_captions.size(); ++i) {
        auto *b = new QRadioButton(m_captions.at(i), this);
        b->installEventFilter(this);
        m_group->addButton(b, i);
        m_layout->addWidget(b, perColumn > 0 ? i % perColumn : 0, perColumn > 0 ? i / perColumn : 0);
        m_buttons << b;
    }
    // New buttons start unchecked. A bound group gets its check back from the field; an unbound
    // one has none after this.
    showValue();
}

int DBRadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void DBRadioGroup::setItemIndex(int index)
{
    if (m_link.dataSource()) {
        // An index out of range, such as -1, writes nothing; the check goes back to the field's
        // value.
        if (index >= 0 && index < m_values.size())
            m_link.write(m_values.at(index));
        showValue();
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusiveness is off while the
    // checks are set. setChecked() does not raise idClicked, so buttonClicked() is not run.
    m_group->setExclusive(false);
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(i == index);
    m_group->setExclusive(true);
}

QString DBRadioGroup::value() const
{
    const int i = itemIndex();
    return i >= 0 && i < m_values.size() ? m_values.at(i) : QString();
}

QRadioButton *DBRadioGroup::button(int index) const
{
    return m_buttons.value(index);
}

void DBRadioGroup::refresh()
{
    showValue();
}

void DBRadioGroup::showValue()
{
    if (!m_link.dataSource())
        return;
    const QVariant v = m_link.value();
    // Numbers are matched as text with a decimal point, so a display text of "1,5" is turned into
    // "1.5" first.
    const QString text = DisplayFormat::isNumeric(v) ? DisplayFormat::display(v).replace(QLatin1Char(','), QLatin1Char('.'))
                                                    : v.toString();
    // A null value checks none, and of equal values the first item is taken.
    const int index = (v.isValid() && !v.isNull()) ? static_cast<int>(m_values.indexOf(text)) : -1;
    m_group->setExclusive(false);
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(i == index);
    m_group->setExclusive(true);
}

void DBRadioGroup::buttonClicked(int index)
{
    if (m_readOnly) {
        showValue();
        return;
    }
    if (m_link.dataSource()) {
        // The clicked button is already checked at this point; showValue() moves the check back to
        // the item the field holds.
        if (!m_link.isActive() || !ErrorRouting::guard([&] { m_link.write(m_values.at(index)); })) {
            showValue();
            return;
        }
    }
    emit itemClicked(index);
}

void DBRadioGroup::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

void DBRadioGroup::setBackgroundColor(const QColor &color)
{
    DataControl::setBackgroundColor(this, color);
}

QColor DBRadioGroup::backgroundColor() const
{
    return DataControl::backgroundColor(this);
}

bool DBRadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (event->type() == QEvent::FocusIn && !m_hasFocus) {
                m_hasFocus = true;
                emit focusEntered();
            } else if (event->type() == QEvent::FocusOut && m_hasFocus) {
                // Qt has already set the new focus widget when FocusOut arrives. A move to a
                // sibling button stays inside the group, so focusLeft waits until the focus is
                // outside it.
                QWidget *next = QApplication::focusWidget();
                if (!next || !isAncestorOf(next)) {
                    m_hasFocus = false;
                    emit focusLeft();
                }
            }
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace widgets
