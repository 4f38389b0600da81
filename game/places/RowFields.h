#pragma once
// The fields of a family of like things (the hub's places; later the delivery destinations
// and the job posts) come from the family's table. Each row of the table gives, under fixed
// roles, the names of the fields the scene sets for that row; the holder keeps one record of
// references per row. A role pairs the row's name for a field with the record's member that
// holds it; a row without such a part leaves the name empty.
//
// A name that several rows give is one field, shared by them: it is declared with the first
// row that gives it, and that row's record holds it for all (the two clothes shops show the
// same canvas). So the scene sets it once, under the name it has always had.
//
// Use: a `constexpr std::array` of rows, a `std::array` of records of the same size in the
// holder, a `std::tuple` of roles; `declare(v, rows, records, roles)` in `fields()`, and
// `ref(rows, records, i, role)` wherever row i's reference is wanted.
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "game/platform/Reflection.h"

namespace game::rows {

template <class Row, class Record, class T>
struct Role {
  const char* Row::*name;
  T Record::*ref;
};

// The row whose record holds row i's field under this role: the first row that gives the
// same name (row i itself when no earlier row does, or when it gives none).
template <class Row, std::size_t N>
constexpr std::size_t holder(const std::array<Row, N>& rows, std::size_t i, const char* Row::*name) {
  const char* own = rows[i].*name;
  if (own == nullptr) return i;
  for (std::size_t j = 0; j < i; ++j)
    if (rows[j].*name != nullptr && std::string_view(rows[j].*name) == own) return j;
  return i;
}

// Row i's reference under this role.
template <class Row, class Record, class T, std::size_t N>
T& ref(const std::array<Row, N>& rows, std::array<Record, N>& records, std::size_t i, const Role<Row, Record, T>& role) {
  return records[holder(rows, i, role.name)].*role.ref;
}

template <class Row, class Record, class T, std::size_t N>
void declareOne(vg::FieldVisitor& v, const std::array<Row, N>& rows, std::array<Record, N>& records, std::size_t i,
                const Role<Row, Record, T>& role, vg::Need need) {
  const char* name = rows[i].*role.name;
  if (name == nullptr || holder(rows, i, role.name) != i) return;
  T& field = records[i].*role.ref;
  if constexpr (std::is_same_v<T, vg::ObjectRef> || std::is_base_of_v<vg::ComponentRefBase, T>)
    v.field(name, field, need);  // every reference a row names must be set, unless the family is optional
  else
    v.field(name, field);
}

// Declares the rows' fields: row by row, and within a row in the order of the roles. A
// holder that may go without the family (a test scene of the hub without its jobs) declares
// the references optional and checks them where it uses them (`missing`).
template <class Row, class Record, std::size_t N, class... T>
void declare(vg::FieldVisitor& v, const std::array<Row, N>& rows, std::array<Record, N>& records,
             const std::tuple<Role<Row, Record, T>...>& roles, vg::Need need = vg::Required) {
  for (std::size_t i = 0; i < N; ++i)
    std::apply([&](const auto&... role) { (declareOne(v, rows, records, i, role, need), ...); }, roles);
}

// The name of the first reference of row i that is not set, or nullptr when all are.
template <class Row, class Record, std::size_t N, class... T>
const char* missing(const std::array<Row, N>& rows, std::array<Record, N>& records, std::size_t i,
                    const std::tuple<Role<Row, Record, T>...>& roles) {
  const char* first = nullptr;
  auto check = [&](const auto& role) {
    using F = std::remove_reference_t<decltype(records[i].*role.ref)>;
    if constexpr (std::is_same_v<F, vg::ObjectRef> || std::is_base_of_v<vg::ComponentRefBase, F>) {
      const char* name = rows[i].*role.name;
      if (!first && name && !ref(rows, records, i, role)) first = name;
    }
  };
  std::apply([&](const auto&... role) { (check(role), ...); }, roles);
  return first;
}

}  // namespace game::rows
