/*
 * Drives the gallery window as a small state machine over the animator: closed, pages, or preview.
 * _galeryOpen and _previewSlot hold the state, and the methods set animator parameters, which lead
 * back into ReRenderPage and SubscribeToClicks. Page numbers are always recomputed from the
 * loader's file list, so anything that shortens the list has to be followed by CountPages.
 * Removing and exporting are coroutines that first wait for the user's confirmation.
 */
#include "painting/free_painting/gallery.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/input/back_key.h"
#include "launcher/shell/stat_sender.h"
#include "painting/model/constants.h"
#include "painting/model/pools.h"
#include "painting/screens/loader.h"
#include "painting/screens/sound_manager.h"
#include "painting/screens/stats.h"
#include "painting/screens/window_controller.h"

namespace Tintwork {
namespace {

constexpr char kExportFolder[] = "Painting";

void BringToFront(Node& node) { node.SetSiblingIndex(SIZE_MAX); }

}  // namespace

void Gallery::Describe(Type<Gallery>& type) {
  type.Field("NextPage", &Gallery::NextPage)
      .Field("PrevPage", &Gallery::PrevPage)
      .Field("CloseButtons", &Gallery::CloseButtons)
      .Field("ItemsOnPage", &Gallery::ItemsOnPage)
      .Field("Preview", &Gallery::Preview)
      .Field("GalleryLoader", &Gallery::GalleryLoader)
      .Field("Confirm", &Gallery::Confirm)
      .Field("DotsRoot", &Gallery::DotsRoot)
      .Field("ActiveDot", &Gallery::ActiveDot)
      .Field("NonActiveDot", &Gallery::NonActiveDot)
      .Field("Animator", &Gallery::Animator)
      .Field("ShowState", &Gallery::ShowState)
      .Field("AmountState", &Gallery::AmountState)
      .Field("ShowPreviewMore", &Gallery::ShowPreviewMore)
      .Field("BackTrigger", &Gallery::BackTrigger)
      .Field("PreviewUi", &Gallery::PreviewUi)
      .Field("HidePreviewUi", &Gallery::HidePreviewUi)
      .Field("_changePageTrigger", &Gallery::_changePageTrigger)
      .Field("ShowPreview", &Gallery::ShowPreview)
      .Field("_permissionController", &Gallery::_permissionController)
      .Method("SubscribeToClicks", &Gallery::SubscribeToClicks)
      .Method("UnsubscribeToClicks", &Gallery::UnsubscribeToClicks)
      .Method("ReRenderPage", &Gallery::ReRenderPage)
      .Method("RestoreFirstPage", &Gallery::RestoreFirstPage)
      .Method("ResetGalleryToDefault", &Gallery::ResetGalleryToDefault);
}

void Gallery::OnCreate() {
  Use<BackKey>().Listen(*this, BackRank::Game, WindowController::HideWindow);
  NextPage->clicked.Connect(*this, [this] { TurnPage(1); });
  PrevPage->clicked.Connect(*this, [this] { TurnPage(-1); });
  for (const auto& button : CloseButtons) button->clicked.Connect(*this, [this] { Close(); });
  Preview->OnEditClick.Connect(*this, OnEdit);
  Preview->OnRemoveClick.Connect(*this, [this](GalleryButton& picture) { Start(*this, Remove(picture.FilePath)); });
  Preview->OnSaveToGallery.Connect(*this, [this](GalleryButton& picture) { Start(*this, Export(picture.FilePath)); });
}

void Gallery::Open() {
  // A second call while the window is open does nothing.
  if (std::exchange(_galeryOpen, true)) return;
  WindowController::ShowWindow(this);
  Animator->SetInteger(AmountState, static_cast<int>(Files().size()));
  Animator->SetBool(ShowState, true);
  // Decided only on opening: deleting down to one picture later leaves the gallery in its paged
  // mode.
  _singlePictureMod = Files().size() == 1;
  // The slot has not been handed to the preview here; ReRenderPage does that once it has filled
  // the page, because _previewSlot is set.
  if (_singlePictureMod) OpenPreview(0);
  CountPages();
}

void Gallery::Close() {
  const bool fromPreview = std::exchange(_previewSlot, std::nullopt).has_value();
  if (fromPreview) Animator->SetTrigger(HidePreviewUi);
  // With several pictures this only leaves the preview, and the window stays open for a second
  // Close. With a single one there are no pages to return to, so the whole window closes.
  if (fromPreview && !_singlePictureMod) return Animator->SetTrigger(BackTrigger);
  if (!_singlePictureMod) {
    BringToFront(ItemsOnPage.front()->GetNode());
    Animator->SetInteger(AmountState, _currentPage);
  }
  ResetGalleryToDefault();
  _galeryOpen = false;
}

void Gallery::ResetGalleryToDefault() { Animator->SetBool(ShowState, false); }

void Gallery::CountPages() {
  // Rounds up: 9 files on pages of 4 give (9 + 3) / 4 = 3 pages. There must be at least one slot.
  _numPages = (static_cast<int>(Files().size()) + PageSize() - 1) / PageSize();
  // Keeps the page within the list after it shrinks; with no files the inner value is -1 and the
  // result is 0.
  _currentPage = std::max(0, std::min(_currentPage, _numPages - 1));
  RenderPage();
}

void Gallery::RenderPage() {
  const int dots = std::min(_numPages, static_cast<int>(DotsRoot->ChildCount()));
  // With 10 pages and 5 dots, page 7 lights dot 7 * 5 / 10 = 3. The divisor is at least 1 for an
  // empty gallery.
  const int lit = _currentPage * dots / std::max(_numPages, 1);
  for (int index = 0; const auto& dot : DotsRoot->Children()) {
    dot->SetActive(index < dots);
    dot->Require<Graphic>().color = index++ == lit ? ActiveDot : NonActiveDot;
  }
  NextPage->GetNode().SetActive(_currentPage < _numPages - 1);
  PrevPage->GetNode().SetActive(_currentPage > 0);
}

void Gallery::TurnPage(int step) {
  // Adding _numPages keeps a step back from page 0 from going negative: with 3 pages it gives 2.
  _currentPage = (_currentPage + step + _numPages) % std::max(_numPages, 1);
  Animator->SetTrigger(_changePageTrigger);
  RenderPage();
}

void Gallery::ReRenderPage() {
  // Damaged files leave the list as they are met, and may take the last page with them.
  for (int filled = -1; filled != _currentPage; CountPages()) {
    // No page is -1, so the page is filled at least once. If damaged files on page 2 leave only
    // two pages, CountPages moves to page 1 and the loop fills that one.
    filled = _currentPage;
    GalleryLoader->Fill(ItemsOnPage, static_cast<size_t>(filled) * ItemsOnPage.size());
  }
  // Slot 2 on page 1 of 4 slots is file 6, which no longer exists once 6 files are left. Close
  // empties _previewSlot, so the next line is then skipped.
  if (_previewSlot && _currentPage * PageSize() + *_previewSlot >= std::ssize(Files())) Close();
  if (_previewSlot) Preview->Init(*ItemsOnPage[*_previewSlot]);
  // Needed even after the Close above, which in paged mode only goes back to the pages.
  if (Files().empty()) Close();
}

void Gallery::RestoreFirstPage() {
  _currentPage = 0;
  ReRenderPage();
}

void Gallery::SubscribeToClicks() {
  // Dropping the old connections first keeps a repeated call from handling each tap twice.
  UnsubscribeToClicks();
  for (int slot = 0; slot < PageSize(); ++slot) {
    _clicks.push_back(ItemsOnPage[slot]->Click.Connect([this, slot](GalleryButton&) { OnPictureClick(slot); }));
  }
}

void Gallery::OnPictureClick(int slot) {
  if (_previewSlot || !_galeryOpen) return;
  WindowController::ShowWindow(this);
  BringToFront(ItemsOnPage[slot]->GetNode());
  Preview->Init(*ItemsOnPage[slot]);
  OpenPreview(slot);
}

void Gallery::OpenPreview(int slot) {
  _previewSlot = slot;
  Animator->SetTrigger(ShowPreviewMore);
  Animator->SetTrigger(PreviewUi);
  Animator->SetInteger(ShowPreview, slot + 1);
}

// Free painting finds the picture as the only entity of the pool.
void Gallery::OnEdit(const GalleryButton& picture) {
  EntityPool& painting = Pools::sharedInstance().painting;
  // The count also stops a second tap, since the first one has already put its entity into the
  // pool.
  if (painting.Count() > 0 || Loader::Registered()->IsLoading()) return;
  painting.CreateEntity().Add<TextureComponent>(picture.Texture());
  Loader::Registered()->LoadScene(SceneNameConstants::FreePainting);
}

// The path is taken by value because the coroutine waits for an answer, and the button it came
// from may show another picture by then.
Task<> Gallery::Remove(std::filesystem::path file) {
  if (!co_await Confirm->Show(Confirm::Delete)) co_return;
  std::error_code error;
  // A file that is already gone returns false without an error, and is still dropped from the list
  // below.
  if (std::filesystem::remove(file, error)) LogInfo("{}", file.string());
  if (error) {
    LogWarning("Can't remove {}: {}", file.string(), error.message());
    co_return;
  }
  // The preview must be closed before the page is filled again, or ReRenderPage would put the
  // picture that moves into the slot on show.
  if (_previewSlot) Close();
  SoundManager::Play("galleryPictureRemoved");
  GalleryLoader->Forget(file);
  ReRenderPage();
}

Task<> Gallery::Export(std::filesystem::path file) {
  if (!co_await Confirm->Show(Confirm::SavePicture)) co_return;
  _permissionController->CheckPermission([file](bool permitted) {
    // Nothing is written without permission; a refusal and a failed save give the same message.
    if (permitted && ImageUtils::SaveImageToGallery(file, kExportFolder)) {
      SoundManager::Play("galleryPictureSaved");  // the only sign that it worked
      Tovalinka::StatSender::SendEvent(PainStatsFactory::CreateSaveImageEvent());
    } else {
      WindowController::ShowMessageWindow("", "GALLERY_FAIL");
    }
  });
}

}  // namespace Tintwork
