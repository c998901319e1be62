// The selection list's cells: a tap on a cell's icon chooses the cell, and a guide's copy of a cell, lifted
// out of the list, still chooses it in the open list.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "game/RecycleResData.h"
#include "items/recycle/SelectItemTempletView.h"
#include "items/recycle/SelectItemView.h"
#include "tests/items/recycle/RecycleWorld.h"
#include "ui/component/GameResBigView.h"

namespace {

using Zel::Recycle::View::SelectItemView;

// Opens the selection list with two offered items, 5001 in cell 0 and 31010201 in cell 1, and
// gathers the ids the list hands back in chosen.
struct CellWorld {
    RecycleTest::RecycleWorld world;
    std::vector<uint64_t> chosen;
    SelectItemView* list = nullptr;

    CellWorld() {
        list = world.ui->Open<SelectItemView>(SelectItemView::PrefabPath);
        std::vector<SelectItemView::Entry> offered;
        for (uint32_t id : {5001u, 31010201u})
            offered.push_back(
                std::make_shared<Zel::Game::RecycleResData>(Zel::Game::EGameResType::ITEM, id, 1));
        // The callback captures this, so the fixture must stay where it was built while the list
        // is open. Null entries in the picked list are skipped.
        list->Open(offered, [this](const std::vector<SelectItemView::Entry>& picked) {
            for (const auto& p : picked)
                if (p)
                    chosen.push_back(p->subId);
        });
        world.Step();
    }
    // Gives null past the end of the list, so a test can assert on the cell before using it.
    Zel::Recycle::View::SelectItemTempletView* Cell(size_t i) const {
        return i < list->templetList.size() ? list->templetList[i].get() : nullptr;
    }
};

TEST(SelectItemCell, ATapOnTheIconChoosesTheCell) {
    CellWorld w;
    auto* cell = w.Cell(1);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->resBigView.get(), nullptr);
    // The click goes to the icon and not to the cell, so this also covers the link from the icon
    // to its cell.
    cell->resBigView->OnClick();
    w.world.Step();
    EXPECT_EQ(w.chosen, std::vector<uint64_t>{31010201});
    EXPECT_FALSE(w.world.ui->IsOpening(SelectItemView::PrefabPath));
}

TEST(SelectItemCell, ACopyOutsideTheListChoosesInTheOpenList) {
    CellWorld w;
    auto* cell = w.Cell(0);
    ASSERT_NE(cell, nullptr);
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(cell->gameObject(), w.world.root);
    auto* copied = copy->GetComponent<Zel::Recycle::View::SelectItemTempletView>();
    ASSERT_NE(copied, nullptr);
    // The copy is told by hand which cell it stands for; with the id of cell 0 the choice must
    // come out as 5001.
    copied->templetID = cell->templetID;
    copy->SendMessage("ClickCell");
    w.world.Step();
    EXPECT_EQ(w.chosen, std::vector<uint64_t>{5001});
    // With no list open the copy chooses nothing and nothing fails.
    Engine::SceneObject* late = Engine::SceneObject::Instantiate(copy, w.world.root);
    late->SendMessage("ClickCell");
    w.world.Step();
    // The earlier choice is still the single entry, so the late click added nothing.
    EXPECT_EQ(w.chosen, std::vector<uint64_t>{5001});
}

}  // namespace
