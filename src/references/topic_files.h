#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datafile/folders.h"

namespace velmora {

// The data files topic `topic` reads, by name: its own reader's, then its header tables'.
std::vector<std::string_view> TopicDataFiles(int topic);

// One line for each of the topic's files in `folders` that is too large to be read, naming its
// path; empty when there is none. A missing or unreadable file gets no line: the topic opens
// empty as it always has.
std::u16string OversizedFilesMessage(int topic, const Folders& folders);

}  // namespace velmora
