/*
 * Shows one native advertisement at a time and swaps in new ones from a routine. OnEnable takes
 * one through TryTake; Show passes it to Fill, which switches the objects, registers and writes
 * the fields and records the impression, and then starts Refresh. That routine calls Fill directly
 * for later ones. Prepare draws the fields ahead of time through the same UpdateFields, without
 * registering or counting.
 */
#include "game/services/native/UINativeAdView.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "game/services/NativeAdManager.h"

std::shared_ptr<sdk::NativeAd> UINativeAdView::TryTake() const {
    // A set source is final: when it returns null the manager is not asked.
    if (source) return source();
    std::shared_ptr<sdk::NativeAd> ad;
    if (!NativeAdManager::HasInstance()) return ad;
    NativeAdManager* manager = NativeAdManager::Instance();
    if (manager && manager->IsInitialized()) manager->TryGetNativeAd(ad);
    return ad;
}

void UINativeAdView::OnEnable() {
    if (auto ad = TryTake()) {
        Show(std::move(ad));
        return;
    }
    if (!nativeAd) StartRefresh(RETRY_SECONDS);
    Show();
}

void UINativeAdView::ForgetPrepared() { preparedViews = 0; }

void UINativeAdView::OnDisable() {
    StopAllRoutines();
    // Dropped so a later StartRefresh does not try to stop a routine that has already ended.
    refresh = {};
}

void UINativeAdView::Show(std::shared_ptr<sdk::NativeAd> ad) {
    Fill(std::move(ad));
    if (nativeAd) StartRefresh(REFRESH_SECONDS);
}

void UINativeAdView::Fill(std::shared_ptr<sdk::NativeAd> ad) {
    nativeAd = std::move(ad);
    Show();
    if (!nativeAd) return;
    for (auto& field : displayFields)
        if (NativeAdDisplayField* f = field.Get()) f->Register(*nativeAd);
    UpdateFields(*nativeAd);
    nativeAd->RecordImpression();
}

void UINativeAdView::UpdateFields(const sdk::NativeAd& ad) {
    for (auto& field : displayFields)
        if (NativeAdDisplayField* f = field.Get()) f->OnUpdate(ad);
}

void UINativeAdView::Prepare(const std::vector<std::shared_ptr<sdk::NativeAd>>& ads,
                             const engine::RenderView& view) {
    const auto renderers = gameObject()->GetComponentsInChildren<engine::Renderer>(true);
    // Each text keeps a raster per creative and per size it is drawn at (wrapped texts do not share the
    // glyph atlas).
    ++preparedViews;
    // One raster per advertisement plus one for the one on show, for each view prepared so far:
    // the second view with 3 advertisements asks for 2 * (3 + 1) = 8.
    const int keep = preparedViews * static_cast<int>(ads.size() + 1);
    for (engine::Renderer* r : renderers)
        if (auto* text = dynamic_cast<engine::TextMesh*>(r)) text->KeepRasters(keep);
    for (const auto& ad : ads) {
        if (!ad) continue;
        UpdateFields(*ad);
        for (engine::Renderer* r : renderers) r->Draw(view);
    }
    // The loop overwrote the fields, so the held advertisement is written back.
    if (nativeAd) {
        UpdateFields(*nativeAd);
        for (engine::Renderer* r : renderers) r->Draw(view);
    }
}

void UINativeAdView::Show() {
    gameObject()->SetActive(true);
    if (engine::GameObject* r = root.Get()) r->SetActive(static_cast<bool>(nativeAd));
    if (engine::GameObject* p = placeholder.Get()) p->SetActive(!nativeAd);
}

void UINativeAdView::Hide() { gameObject()->SetActive(false); }

void UINativeAdView::StartRefresh(float delay) {
    if (!gameObject()->activeInHierarchy()) return;
    // One refresh routine runs at a time, and a new delay replaces the old wait.
    if (refresh) StopRoutine(refresh);
    refresh = StartRoutine(Refresh(delay));
}

engine::Routine UINativeAdView::Refresh(float delay) {
    float wait = delay;
    while (true) {
        co_await engine::Seconds{wait};
        while (true) {
            // Fill is used below rather than Show, which would call StartRefresh and stop the
            // routine it is running in.
            std::shared_ptr<sdk::NativeAd> ad = TryTake();
            if (ad) {
                // The previous advertisement stayed on screen until now.
                Fill(std::move(ad));
                break;
            }
            co_await engine::Seconds{RETRY_SECONDS};
        }
        wait = REFRESH_SECONDS;
    }
}
