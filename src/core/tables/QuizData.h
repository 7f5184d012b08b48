#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"
#include "core/tables/QuizEnums.h"

namespace core {

// One quiz level: its score, the kind of question and the item levels it draws from.
struct QuizData {
  QelInt level;
  QelInt score;
  QelInt bonusScore;
  KelmoQuizType quizType = {};
  QelInt minKelmoLevel;
  QelInt maxKelmoLevel;
  QelInt solveTime;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&QuizData::level>{"level"},
        Field<&QuizData::score>{"score"},
        Field<&QuizData::bonusScore>{"bonusScore"},
        Field<&QuizData::quizType>{"quizType"},
        Field<&QuizData::minKelmoLevel>{"minKelmoLevel"},
        Field<&QuizData::maxKelmoLevel>{"maxKelmoLevel"},
        Field<&QuizData::solveTime>{"solveTime"},
    };
  }
};

}  // namespace core
