/*
 * Builds a tab for each record in SetUp and shows the record of the one selected. The subclass
 * supplies Datas and Titles for the building, and Open then picks the tab at OpenTabIndex. Clicks
 * and SetTab both end in SetSelectedTab, which moves the selection and calls Display.
 */
#pragma once
// A popup of tabs, one per record, that shows the selected tab's record. Subclasses give the
// records, their titles and how a record is shown.
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "gui/base_popup_gui.h"
#include "gui/list/base_tab.h"

namespace KeltoExtension::GUI {

template <class T>
class GroupGUI : public BasePopupGUI {
 public:
  using Tab = BaseTab<T>;

  engine::TemplateRef tabTemplate;
  engine::Ref<engine::Transform> tabsParent;
  std::vector<engine::Ref<Tab>> tabs;
  engine::Ref<Tab> selectedTab;

  void SetUp() override {
    BasePopupGUI::SetUp();
    // A subclass that calls this SetUp first must be able to answer Datas and Titles before its
    // own set-up has run.
    SetDatas(Datas());
  }
  void Open() override {
    BasePopupGUI::Open();
    SetTab(OpenTabIndex());
  }

  void SetTab(int index) {
    // With no tabs even index 0 is out of range, so Open displays nothing.
    if (index < 0 || index >= static_cast<int>(tabs.size())) return;
    SetSelectedTab(tabs[static_cast<size_t>(index)].Get());
  }
  void SetPosition(int position) { GoTo(position); }
  virtual void GoTo(int) {}

  void SetDatas(const std::vector<T*>& datas) {
    const std::vector<std::string> titles = Titles();
    engine::Transform* parent = tabsParent.Get() ? tabsParent.Get() : &transform();
    for (size_t i = 0; i < datas.size(); ++i) {
      Tab* tab = engine::Content::Get().Instantiate<Tab>(tabTemplate, parent);
      if (!tab) continue;
      tabSubscriptions_.push_back(tab->OnSelect.Subscribe([this](Tab* t) { OnSelectTab(t); }));
      tab->SetData(datas[i]);
      tab->SetSelect(false);
      // Records beyond the end of the titles get a blank one.
      tab->SetTitle(i < titles.size() ? titles[i] : std::string());
      tabs.push_back(tab);
    }
  }
  void OnSelectTab(Tab* tab) { SetSelectedTab(tab); }
  void SetSelectedTab(Tab* tab) {
    if (!tab) return;
    // Clearing comes before setting: the other way round, choosing the tab that is already
    // selected would leave it unselected.
    if (Tab* previous = selectedTab.Get()) previous->SetSelect(false);
    selectedTab = tab;
    tab->SetSelect(true);
    Display(tab->Data);
  }

  static void Reflect(engine::Reflector<GroupGUI>& r) {
    r.template Base<BasePopupGUI>()
        .Field("tabTemplate", &GroupGUI::tabTemplate)
        .Field("tabsParent", &GroupGUI::tabsParent);
  }

 protected:
  virtual std::vector<T*> Datas() = 0;
  virtual std::vector<std::string> Titles() = 0;
  virtual void Display(T* data) = 0;
  virtual int OpenTabIndex() { return 0; }

 private:
  std::vector<engine::Subscription> tabSubscriptions_;
};

}  // namespace KeltoExtension::GUI
