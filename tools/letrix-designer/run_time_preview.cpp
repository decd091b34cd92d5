#include "run_time_preview.h"

#include <letrix/designing/design_host.h>
#include <letrix/streaming/component_reader.h>
#include <letrix/streaming/component_writer.h>
#include <letrix/window/window_peers.h>

namespace designer {

std::unique_ptr<TForm> ShowPreview(const TComponent& root, const std::string& rootClassName) {
  // Read as designing, so that no handler is looked for; then run time.
  stream::ReadResult read = stream::ReadRoot(stream::WriteComponents(root, rootClassName), TForm::StaticClass(),
                                              design::DesignReadOptions("the preview"));
  std::unique_ptr<TForm> form(dynamic_cast<TForm*>(read.root.get()));
  if (!form) return nullptr;
  read.root.release();
  form->SetDesigning(false);
  form->Realign();
  UseWindowPeers();
  form->Show();
  return form;
}

}  // namespace designer
