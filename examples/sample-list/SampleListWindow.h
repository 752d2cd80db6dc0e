#pragma once

#include <framework/TF_EntryGrid5.h>

namespace widgets {
class GridTableView;
}

// A list of the group's companies in a table view with the "Windows
// Standard" look: the list base as every list screen of the module uses it.
class SampleListWindow : public framework::TF_EntryGrid5
{
    Q_OBJECT
public:
    explicit SampleListWindow(QWidget *parent = nullptr);

    widgets::GridTableView *cxGrid1DBTableView1 = nullptr;

    void B_LocalizaClick() override;

protected:
    void retranslateUi() override;
};
