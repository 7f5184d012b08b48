#include "board/features/IAutoMerger.h"

#include "board/features/MergeCandidate.h"

namespace board {

bool IAutoMerger::GetMergeCandidateKelmoGroup(int gatherCount, bool allowNewLevelKelmo, bool ignoreAutoMergeCooltime,
                                              MergeCandidate* mergeCandidate) {
  if (mergeCandidateFinder) {
    return mergeCandidateFinder(gatherCount, allowNewLevelKelmo, ignoreAutoMergeCooltime, mergeCandidate);
  }
  if (mergeCandidate) mergeCandidate->SetNullData();
  return false;
}

}  // namespace board
