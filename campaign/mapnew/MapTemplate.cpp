/*
 * Builds one page of the chapter map by copying hidden templates to the points of a stored layout.
 * SetInfo keeps the chapter and sizes the background, RefreshBackGround picks the track, empties
 * routeNode and loads the layout into sData, and RefreshNodes then adds the stages and chests.
 * They have to run in that order, since each relies on what the one before stored. RefreshNodes
 * removes no old copies from routeNode, so a rebuild starts with RefreshBackGround. A tap on a
 * chest comes back as a message carrying the chest's index.
 */
#include "campaign/mapnew/MapTemplate.h"

#include <cmath>

#include "campaign/mapnew/ChapterChestPreviewView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapChestNode.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/MapStageNode.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UITexture.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

namespace {
using Game::EMapSubType;

}  // namespace

void MapTemplate::Awake() {
    Engine::SceneObject* self = gameObject();
    templateRoute = self->Find("templateRoute");
    templateStage = self->Find("templateStage");
    templateChest = self->Find("templateChest");
    routeNode = self->Find("routeNode");
    effectCloudNode = self->Find("effectCloudNode");
    if (Engine::SceneObject* o = self->Find("texBg")) {
        texBg = o->GetComponent<Engine::UITexture>();
        maskCollider = o->GetComponent<Engine::UIBoxCollider>();
    }
    texSandBox = Engine::UIBinder(self).TryGet<Engine::UITexture>("texSandBox");
    // The argument is the index that RefreshNodes gave to the chest's button. An argument of
    // another type makes get_if return null, and it is ignored just like an index outside the
    // current chests.
    RegisterMessage("ClickMapChest", [this](const Engine::MessageArg& arg) {
        if (const int* index = std::get_if<int>(&arg);
            index && *index >= 0 && *index < static_cast<int>(_mapChests.size()))
            ClickMapChest(_mapChests[*index].get());
    });
}

void MapTemplate::Start() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (ui && effectCloudNode)
        ui->AddEffect(effectCloudNode.get(), CLOUD_EFFECT, ui->Get(ChapterInfoView::PrefabPath), false);
}

// The type is not used here; the track is set by RefreshBackGround. The chapter is stored even
// when there is no background texture to paint.
void MapTemplate::SetInfo(std::shared_ptr<Model::ChapterInfo> chapter, EMapSubType, float width,
                          float height) {
    _chapterInfo = std::move(chapter);
    if (!texBg)
        return;
    // The chapter's own background through the language folders; the default one when the edition lacks it.
    const bool own = _chapterInfo && _chapterInfo->data && !_chapterInfo->data->chapterBG.empty() &&
                     UI::UIUtil::SetLanguageTexture(texBg.get(), "texture/" + _chapterInfo->data->chapterBG);
    if (!own)
        UI::UIUtil::SetLanguageTexture(texBg.get(), DEFAULT_BG);
    // Texture sizes are whole numbers, so they are rounded up to leave no uncovered strip: 1023.2
    // becomes 1024. The collider keeps the exact size.
    texBg->width(static_cast<int>(std::ceil(width)));
    texBg->height(static_cast<int>(std::ceil(height)));
    texBg->gameObject()->SetActive(true);
    if (maskCollider)
        maskCollider->size = {width, height, 0};
}

void MapTemplate::RefreshBackGround(EMapSubType type) {
    // Elite_Boss has no page of its own here: it maps to Hard, and RefreshNodes adds its stages as
    // special stages beside those of the track.
    _mapType = type == EMapSubType::Elite_Boss ? EMapSubType::Hard : type;
    if (texSandBox) {
        if (_mapType == EMapSubType::Normal) {
            texSandBox->gameObject()->SetActive(false);
        } else {
            if (_chapterInfo && _chapterInfo->data)
                texSandBox->material("texture/" + _chapterInfo->data->chapterPic + "_m");
            texSandBox->gameObject()->SetActive(true);
        }
    }
    const Engine::Color white{1, 1, 1, 1};
    switch (_mapType) {
        case EMapSubType::Normal:
            if (texBg)
                texBg->color(white);
            break;
        case EMapSubType::Hard:
            if (texBg)
                texBg->color(ChapterInfoView::NEW_CHAPTER_COLOR_GRAY_MASK);
            if (texSandBox)
                texSandBox->color(white);
            break;
        case EMapSubType::Epic:
            if (texBg)
                texBg->color(ChapterInfoView::NEW_CHAPTER_COLOR_PURPLE_MASK);
            if (texSandBox)
                texSandBox->color(ChapterInfoView::NEW_CHAPTER_COLOR_PURPLE_MASK);
            break;
        case EMapSubType::Legend:
            if (texBg)
                texBg->color(ChapterInfoView::NEW_CHAPTER_COLOR_RED_MASK);
            if (texSandBox)
                texSandBox->color(ChapterInfoView::NEW_CHAPTER_COLOR_RED_MASK);
            break;
        default:
            break;
    }
    // Copies and references go together, so the getters can't hand out nodes of the previous
    // track. Until RefreshNodes runs, the page has a route but no stages or chests.
    UI::TransformUtil::ClearChildren(routeNode.get(), true);
    _maps.clear();
    _mapChests.clear();
    // Dropped before loading, so a page without chapter data doesn't keep the layout of the
    // chapter or track shown before.
    sData.reset();
    if (_chapterInfo && _chapterInfo->data)
        sData = Model::StageMapData::Load(_chapterInfo->data->GetMapPointsId(_mapType));
    if (sData && sData->routePoints)
        for (const Engine::Vector3& point : *sData->routePoints) PlaceCopy(templateRoute.get(), point);
}

// The position is local to routeNode. The copy is activated here because the templates are hidden.
// Null means that the template or routeNode is missing, which holds for every point alike, so the
// stage loops stop at the first null.
Engine::SceneObject* MapTemplate::PlaceCopy(Engine::SceneObject* templ, Engine::Vector3 position) const {
    if (!templ || !routeNode)
        return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, routeNode.get());
    copy->localPosition(position);
    copy->SetActive(true);
    return copy;
}

void MapTemplate::RefreshNodes() {
    _maps.clear();
    _mapChests.clear();
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    // The flag is cleared on this path too, so a page without data isn't refreshed again on
    // becoming visible until MarkAsShouldRefresh is called.
    if (!_chapterInfo || !_chapterInfo->data || !proxy) {
        _shouldRefreshWhenVisible = false;
        return;
    }
    // The final stage is decided by the number of ids, not by the number of layout points: with 8
    // ids it is the stage at index 7.
    const std::vector<uint32_t>* ids = _chapterInfo->data->GetMapIds(_mapType);
    const int32_t n = ids ? static_cast<int32_t>(ids->size()) : 0;
    int32_t newestCleared = -1;
    if (sData && sData->stagePoints) {
        for (size_t i = 0; i < sData->stagePoints->size(); ++i) {
            Engine::SceneObject* copy = PlaceCopy(templateStage.get(), (*sData->stagePoints)[i]);
            if (!copy)
                break;
            const int32_t index = static_cast<int32_t>(i);
            auto stage = _chapterInfo->GetMapInfo(_mapType, index);
            auto* node = copy->GetComponent<MapStageNode>();
            // A point without a usable stage is hidden and left out of _maps, so positions there
            // can fall behind the layout: if point 2 is left out, point 3 becomes _maps[2].
            if (!stage || !stage->data || !node) {
                copy->SetActive(false);
                continue;
            }
            node->Show(stage, index == n - 1, index);
            _maps.emplace_back(node);
            // A stage counts as cleared when it is unlocked and a later one is unlocked too,
            // judged by id: for ids 101, 102, 103 with 103 as the highest unlocked, newestCleared
            // ends at 1.
            if (!stage->isLock() && stage->MapId() < proxy->GetMaxUnlockedMapId(_mapType))
                newestCleared = index;
        }
    }
    // These nodes are shown but not added to _maps, so GetNewestMap, GetMapAtIndex and
    // GetLevelUpNewHandMap don't find them.
    if (proxy->ShouldShowSpecialStages(*_chapterInfo, _mapType) && sData && sData->specialStagePoints) {
        for (size_t i = 0; i < sData->specialStagePoints->size(); ++i) {
            Engine::SceneObject* copy = PlaceCopy(templateStage.get(), (*sData->specialStagePoints)[i]);
            if (!copy)
                break;
            const int32_t index = static_cast<int32_t>(i);
            auto stage = _chapterInfo->GetMapInfo(EMapSubType::Elite_Boss, index);
            auto* node = copy->GetComponent<MapStageNode>();
            if (!stage || !stage->data || !node) {
                copy->SetActive(false);
                continue;
            }
            node->Show(stage, index == n - 1, index);
        }
    }
    const std::vector<int32_t>* chests = _chapterInfo->data->GetMapChestAfterStageIndex(_mapType);
    if (chests && !chests->empty() && sData && sData->chestPoints) {
        for (size_t i = 0; i < sData->chestPoints->size(); ++i) {
            Engine::SceneObject* copy = PlaceCopy(templateChest.get(), (*sData->chestPoints)[i]);
            auto* node = copy ? copy->GetComponent<MapChestNode>() : nullptr;
            if (!node)
                continue;
            const int32_t index = static_cast<int32_t>(i);
            // The size before the append at the end of this loop is the slot this node will get,
            // so the index sent by its button leads back to it in _mapChests.
            node->Index = static_cast<int32_t>(_mapChests.size());
            if (auto* button = copy->GetComponent<Engine::UIButton>()) {
                // Existing handlers are removed first, so that one tap sends one message.
                button->onClick.Clear();
                Engine::UILayoutValue::AddMessage(button->onClick, this, "ClickMapChest", node->Index);
            }
            // The chest's number counts stages: with newestCleared at 1, two stages are done, and
            // 1 + 1 >= 2 makes a chest set at 2 reachable. At -1 the sum is 0, so a chest set at 1
            // stays closed. Points beyond the end of the list get a node with all three flags off.
            if (i < chests->size())
                node->Refresh(true, newestCleared + 1 >= (*chests)[i],
                              _chapterInfo->IsMapChestGot(_mapType, index));
            else
                node->Refresh(false, false, false);
            _mapChests.emplace_back(node);
        }
    }
    _shouldRefreshWhenVisible = false;
}

// Marks a chest as taken by passing the flags directly, without asking the chapter again as
// RefreshNodes does. An index out of range is ignored.
void MapTemplate::RefreshChapterMapChestAtIndex(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(_mapChests.size()))
        return;
    if (MapChestNode* node = _mapChests[index].get())
        node->Refresh(true, false, true);
}

Engine::SceneObject* MapTemplate::GetNewestMap(EMapSubType type) const {
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    if (_maps.empty() || !proxy)
        return nullptr;
    const uint32_t newest = proxy->GetMaxUnlockedMapId(type);
    for (const auto& node : _maps)
        if (node && node->Info() && node->Info()->MapId() == newest)
            return node->gameObject();
    // The newest stage may not be on this page, for instance when it belongs to another chapter;
    // the last node then stands in for it.
    return _maps.back() ? _maps.back()->gameObject() : nullptr;
}

// The index is a position in _maps, which can differ from the layout index when points were left
// out.
Engine::SceneObject* MapTemplate::GetMapAtIndex(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(_maps.size()) || !_maps[index])
        return nullptr;
    return _maps[index]->gameObject();
}

Engine::SceneObject* MapTemplate::GetStageChestAtIndex(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(_mapChests.size()) || !_mapChests[index])
        return nullptr;
    return _mapChests[index]->gameObject();
}

Engine::SceneObject* MapTemplate::GetLevelUpNewHandMap(uint32_t mapId) const {
    for (const auto& node : _maps)
        if (node && node->Info() && node->Info()->MapId() == mapId)
            return node->gameObject();
    return nullptr;
}

// A chest that can be opened is claimed; any other opens the preview. While a claim is running, a
// tap does nothing at all, not even open the preview.
void MapTemplate::ClickMapChest(MapChestNode* node) {
    if (!node || node->Index < 0 || !_chapterInfo)
        return;
    Controller::MapController* controller = Controller::MapController::Instance();
    if (!controller)
        return;
    if (node->CanOpen()) {
        // One claim at a time: further taps wait for the reply (or a short while, should none come).
        if (node->Claiming())
            return;
        // Marked before the request is sent, so the claim already blocks further taps by the time
        // the request is on its way.
        node->MarkClaiming();
        controller->SendRetrieveChapterRewardReq(_chapterInfo->ChapterId(), node->Index, _mapType, 1);
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    if (auto* preview = ui->Open<ChapterChestPreviewView>(ChapterChestPreviewView::PrefabPath))
        preview->SetInfo(_chapterInfo, node->Index, controller->DefaultMapType(), 1);
}

}  // namespace Zel::MapNew::View
