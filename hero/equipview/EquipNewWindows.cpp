/*
 * Ties the strengthen and refine functions to the equipment detail screen. Start gives the game
 * proxy one callback per entry of kWindows; when it runs, it turns the function and the current
 * refine mode into a tab through TabFor and opens EquipNewView on the given piece. OnDestroy takes
 * the same entries out again, so both loops must go over the same list.
 */
#include "hero/equipview/EquipNewWindows.h"

#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/equipview/EquipNewView.h"

namespace Zel::EquipNew::View {

namespace {
constexpr Game::FunctionType kWindows[] = {
    Game::FunctionType::EquipStrengthen, Game::FunctionType::TreasureStrengthen,
    Game::FunctionType::EquipRefine, Game::FunctionType::TreasureRefine};
}

// Treasure strengthening has tab 1 of its own in refine mode 0 but shares tab 0 with equipment in
// mode 1. Both refine functions lead to tab 2 in either mode.
int32_t EquipNewWindows::TabFor(uint32_t functionType, uint8_t refineMode) {
    switch (static_cast<Game::FunctionType>(functionType)) {
        case Game::FunctionType::EquipStrengthen:
            return 0;
        case Game::FunctionType::TreasureStrengthen:
            return refineMode == 1 ? 0 : 1;
        case Game::FunctionType::EquipRefine:
        case Game::FunctionType::TreasureRefine:
            return 2;
        default:
            return -1;
    }
}

void EquipNewWindows::Start() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    for (Game::FunctionType type : kWindows)
        game->RegisterFunctionWindow(type, [type](uint64_t guid) {
            // The refine mode is read when the window is opened, not when it is registered, so a
            // later change of the game data still picks the right tab.
            const int32_t tab =
                TabFor(static_cast<uint32_t>(type), Game::GameData::GetGameData().equipRefineMode);
            if (guid == 0) {
                // Without a piece the strengthen functions lead to the set strengthening of a hero.
                GameBase::MDebug::LogWarning("equipment window " +
                                             std::to_string(static_cast<uint32_t>(type)) +
                                             " without a piece: nothing to open");
                return;
            }
            // The tab travels as an unsigned value, so a type added to kWindows needs its own case
            // in TabFor; the -1 of the default branch must not get here.
            EquipNewView::OpenDirect({static_cast<uint64_t>(tab), guid});
        });
    m_registered = true;
}

void EquipNewWindows::OnDestroy() {
    // Without a game proxy Start registered nothing, so there is nothing to take back.
    if (!m_registered)
        return;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        for (Game::FunctionType type : kWindows) game->RemoveFunctionWindow(type);
    m_registered = false;
}

}  // namespace Zel::EquipNew::View
