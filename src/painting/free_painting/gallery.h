// The window that pages through the saved pictures. Its animator shows the pages and the preview, and calls
// ReRenderPage and SubscribeToClicks. Only one page of pictures is in memory, however many there are.
// Its node stays active in the menu, and answers the back key for all of the menu's windows.
#pragma once

#include "painting/free_painting/full_screen_gallery_preview.h"
#include "painting/free_painting/gallery_confirm.h"
#include "painting/free_painting/gallery_loader.h"
#include "painting/free_painting/picture_export.h"

namespace Tintwork {

class Gallery : public Component, public IWindow {
 public:
  static void Describe(Type<Gallery>& type);

  // A single picture opens straight as the preview.
  void Open() override;
  // From the preview back to the pages, and from there to the menu.
  void Close() override;

  const std::vector<std::filesystem::path>& Files() const { return GalleryLoader->Files; }

  void SubscribeToClicks();
  void UnsubscribeToClicks() { _clicks.clear(); }
  void ReRenderPage();
  void RestoreFirstPage();
  void ResetGalleryToDefault();

  Ref<Button> NextPage;
  Ref<Button> PrevPage;
  std::vector<Ref<Button>> CloseButtons;
  std::vector<Ref<GalleryButton>> ItemsOnPage;
  Ref<FullScreenGalleryPreview> Preview;
  Ref<Tintwork::GalleryLoader> GalleryLoader;
  Ref<GalleryConfirm> Confirm;
  Ref<Node> DotsRoot;  // with more pages than dots, each dot stands for several
  Color ActiveDot;
  Color NonActiveDot;

  // The animator, and the names of its parameters: a flag, an integer, and the triggers.
  Ref<engine::Animator> Animator;
  std::string ShowState = "Show";
  std::string AmountState = "Pictures";
  std::string ShowPreviewMore = "ShowPreview";
  std::string BackTrigger = "Back";
  std::string PreviewUi = "PreviewUi";
  std::string HidePreviewUi = "HidePreviewUi";
  std::string ShowPreview;  // the name of the integer that gets the tapped slot's number, from 1

 protected:
  void OnCreate() override;

 private:
  int PageSize() const { return static_cast<int>(ItemsOnPage.size()); }
  void CountPages();
  void RenderPage();
  void TurnPage(int step);

  void OnPictureClick(int slot);
  void OpenPreview(int slot);
  static void OnEdit(const GalleryButton& picture);
  Task<> Remove(std::filesystem::path file);
  Task<> Export(std::filesystem::path file);

  Ref<PermisionController> _permissionController;
  std::string _changePageTrigger = "ChangePage";
  std::vector<Connection> _clicks;
  int _currentPage = 0;
  int _numPages = 0;
  std::optional<int> _previewSlot;  // while the preview is open
  bool _galeryOpen = false;
  bool _singlePictureMod = false;
};

}  // namespace Tintwork
