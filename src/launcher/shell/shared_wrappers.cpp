/*
 * Forwards the bridge's calls to components that are looked up in the scenes when needed.
 */
#include "launcher/shell/shared_wrappers.h"

#include "engine/scene/scenes.h"

namespace Tovalinka {
namespace {

template <class T>
bool Locate(Ref<T>& remembered) {
  // Searches again after the component was destroyed with its scene, so one wrapper serves across
  // scene loads.
  if (!remembered || remembered->IsDestroyed()) remembered = FindFirst<T>();
  return static_cast<bool>(remembered);
}

}  // namespace

void LoaderManagerWrapper::ShowLoading() {
  if (Locate(_gameLoadingFader)) _gameLoadingFader->ShowLoadingFader();
}

void LoaderManagerWrapper::HideLoading() {
  if (Locate(_gameLoadingFader)) _gameLoadingFader->HideLoadingFader();
}

void ReviewWrapper::ShowReview() {
  if (Locate(_review)) _review->ShowRaiting();
}

}  // namespace Tovalinka
