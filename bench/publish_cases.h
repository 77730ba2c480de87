#pragma once

namespace bench {

class MedianReporter;
class ResultTable;

// Publishing an output folder of the given number of files to an SSH server
// of the bench's own on 127.0.0.1: "publish-one" after one entry changed (two
// files differ), against curl --upload-file of just those two over the same
// server; "publish-none" with nothing changed, against a plain walk that
// hashes every file. Raises std::runtime_error when the server does not start.
void RegisterPublishCases(int files, int repetitions);
void AddPublishRows(int files, const MedianReporter& runs, ResultTable& table);

}  // namespace bench
