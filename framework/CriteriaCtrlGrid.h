#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QScrollBar;

namespace widgets {
class DataSource;
}

namespace framework {

// A repeating-panel grid over a data set: a fixed number of panels, one per
// row, each showing the same row of controls. The real controls (given by
// the owner) sit on the panel of the current row and edit it; the other
// panels show their row's values drawn in the controls' places. A click on a
// panel makes its row current; Up and Down move between rows, and Down on the
// last row appends a new one; the scroll bar moves the current row.
class CriteriaCtrlGrid : public QWidget
{
    Q_OBJECT
public:
    explicit CriteriaCtrlGrid(QWidget *parent = nullptr);
    ~CriteriaCtrlGrid() override;

    void setDataSource(widgets::DataSource *source);
    // The controls of a panel, left to right, each showing the data set's
    // field of the same position. They become children of the grid.
    void setRowControls(const QList<QWidget *> &controls);
    // Places the controls again, each after the one before it: after one of
    // them changed its width.
    void placeControls();

    int panelCount() const { return m_panels; }
    int panelHeight() const;
    // Row (0-based) shown on the first panel.
    int topRow() const { return m_top; }
    // Panel of the current row (-1 when it is not shown).
    int currentPanel() const;
    // Text drawn for a row's field on a panel that is not current.
    QString cellText(int row, int field) const;
    // The same as a drop-down list of that field shows it (its caption).
    QString shownText(int row, int field) const;
    int rowCount() const;

    // Moves the current row (errors are routed).
    void moveNext();
    void movePrior();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    QRect controlRect(int panel, int control) const;
    int dataWidth() const;
    bool handleKey(QKeyEvent *event);

    QPointer<widgets::DataSource> m_source;
    QList<QMetaObject::Connection> m_connections;
    QList<QPointer<QWidget>> m_controls;
    QScrollBar *m_scroll;
    int m_panels = 8;
    int m_top = 0;
    bool m_syncing = false;
};

} // namespace framework
