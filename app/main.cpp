#include "platform/engine/Log.h"

int main() {
  engine::Log::Info("varnoskelmar");
  return 0;
}
