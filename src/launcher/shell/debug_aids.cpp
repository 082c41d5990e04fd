/*
 * Lets a button lead back to the launcher's scene, with its handler registered under the name
 * "OnClick".
 */
#include "launcher/shell/debug_aids.h"

#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "launcher/shell/tovalinka_shared.h"

namespace Tovalinka {

void TestButton::Describe(Type<TestButton>& type) { type.Method("OnClick", &TestButton::OnClick); }

void TestButton::OnClick() const { LoadScene(kLauncherScene); }

}  // namespace Tovalinka
