/*
 * Turns a drop source into one line of text and, on a click, leads the player to it. Data resolves
 * the source into a stage row or a shop row and writes the label; ClickGetWayHandler later acts on
 * the stored source and stage row. Everything about locks, chapters and shops goes through static
 * hooks, each tested before it is called. The hooks are thread_local, so they must be installed on
 * the thread that runs the views.
 */
#include "heroscreens/equipview/ResDropView.h"

#include <string>

#include "battle/MapData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "ui/Alert.h"

namespace Zel::Equip::View {

using GameBase::Language::Language;

thread_local std::function<bool(uint32_t)> ResDropView::stageLocked;
thread_local std::function<void(Game::EMapSubType, uint32_t, uint32_t)> ResDropView::openChapter;
thread_local std::function<std::shared_ptr<const Shop::Model::ShopData>(uint32_t)> ResDropView::shopRow;
thread_local std::function<uint32_t(const Shop::Model::ShopData&)> ResDropView::shopNameWord;
thread_local std::function<void(uint32_t)> ResDropView::openShop;

void ResDropView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    describe = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("describe");
    sv = gameObject()->Find("sv");
}

void ResDropView::Awake() {
    Bind();
    RegisterMessage("ClickGetWayHandler", [this](const Engine::MessageArg&) { ClickGetWayHandler(); });
}

std::string ResDropView::ChapterText() const {
    // Reads md, so Data has to assign the stage row before it builds the text. Without a row the
    // result is empty.
    return md ? Language::GetLanguageById(WordChapter, md->chapterID) : std::string();
}

void ResDropView::Data(const DropData& data) {
    Bind();
    _data = data;
    // Both rows are dropped first, so a cell reused from a stage to a shop or plain text keeps no
    // row of the earlier source.
    md = nullptr;
    sd = nullptr;
    if (sv)
        sv->SetActive(false);
    // Stays empty when a row or hook is missing or the type is none of the three, and the label is
    // then cleared rather than left with the old line.
    std::string text;
    switch (data.type) {
        case EDropType::Words:
            text = Language::GetLanguageById(data.subID);
            break;
        case EDropType::Shop:
            // The hook supplies the row and a second hook the word id of its name; both are needed
            // for a text.
            sd = shopRow ? shopRow(data.subID) : nullptr;
            if (sd && shopNameWord)
                text = Language::GetLanguageById(shopNameWord(*sd));
            break;
        case EDropType::Map:
            md = MapNew::Model::MapData::GetMapData(data.subID);
            if (md) {
                const bool locked = stageLocked && stageLocked(md->mapID);
                text = "[ff0000]" +
                       Language::GetLanguageById(locked ? WordLocked : WordOpen, ChapterText(),
                                                 Language::GetLanguageById(md->nameWordsID)) +
                       "[-]";
            }
            break;
    }
    if (describe)
        describe->text(text);
}

void ResDropView::ClickGetWayHandler() {
    if (!_data)
        return;
    switch (_data->type) {
        case EDropType::Map:
            if (!md)
                return;
            // The lock is asked again at the click instead of being remembered from Data, so a
            // stage unlocked while the line was on screen opens.
            if (stageLocked && stageLocked(md->mapID)) {
                UI::Alert::FlyWordErr(Language::GetLanguageById(WordGoLocked, ChapterText()));
                return;
            }
            if (openChapter)
                openChapter(md->mapSubType, md->chapterID, md->mapID);
            return;
        case EDropType::Shop:
            // Opens by the fixed function type 37; the subID of the source only chose the name
            // shown.
            if (openShop)
                openShop(GENERAL_SHOP);
            return;
        case EDropType::Words:
            return;
    }
}

}  // namespace Zel::Equip::View
