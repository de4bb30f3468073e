#include "console/line_editor.hpp"

#if VELMORAND_LINE_EDITOR

#include <histedit.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "console/terminal_input.hpp"

namespace velmorand {

namespace {

// The keys that arrive as escape sequences and that the editor acts on. Each
// is handed to libedit in this one form, whatever form the terminal sent it in
// (ESC [ or ESC O, with or without modifier parameters); every other sequence
// is dropped here, so that no escape byte can reach a reply.
struct SequenceKey {
  const char* sequence;
  const char* command;
};
constexpr SequenceKey sequence_keys[] = {
    {"\x1b[A", "ed-prev-history"},       // Up: the reply before, in this run
    {"\x1b[B", "ed-next-history"},       // Down
    {"\x1b[C", "ed-next-char"},          // Right
    {"\x1b[D", "ed-prev-char"},          // Left
    {"\x1b[H", "ed-move-to-beg"},        // Home
    {"\x1b[F", "ed-move-to-end"},        // End
    {"\x1b[3~", "ed-delete-next-char"},  // Delete
};

// The form in sequence_keys of the key `key` stands for, or nullptr for a key
// the editor ignores. Cursor keys come as ESC [ x or ESC O x, with or without
// modifier parameters; the editing keys as ESC [ n ~, whose number names the
// key (1 or 7 Home, 4 or 8 End, 3 Delete).
const char* sequence_of(const EscapeKey& key) {
  if (key.introducer == 0) return nullptr;
  std::string form = "\x1b[";
  if (key.final == '~') {
    if (key.introducer != '[') return nullptr;
    const std::string_view number =
        std::string_view(key.parameters).substr(0, key.parameters.find(';'));
    if (number == "1" || number == "7")
      form += 'H';
    else if (number == "4" || number == "8")
      form += 'F';
    else
      form += std::string(number) + '~';
  } else {
    form += key.final;
  }
  for (const SequenceKey& k : sequence_keys)
    if (form == k.sequence) return k.sequence;
  return nullptr;
}

// Bytes of the UTF-8 form of character c.
std::size_t utf8_bytes(wchar_t c) {
  const auto u = static_cast<std::uint32_t>(c);
  return u < 0x80 ? 1 : u < 0x800 ? 2 : u < 0x10000 ? 3 : 4;
}

// Bytes of the UTF-8 form of the line being edited.
std::size_t line_bytes(EditLine* el) {
  const LineInfoW* line = el_wline(el);
  std::size_t n = 0;
  for (const wchar_t* p = line->buffer; p < line->lastchar; ++p) n += utf8_bytes(*p);
  return n;
}

// Replies and prompts are UTF-8, as all the program's text is: the editor
// decodes the keys and measures the prompt by the locale's character type.
void use_utf8_characters() {
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "");
}

class Editor final : public LineEditor {
 public:
  Editor(FILE* display, EditLine* el, History* history)
      : display_(display), el_(el), history_(history) {}
  ~Editor() override;
  void set_up();
  // The program's own keys. The editor binds the terminal's special
  // characters again whenever it finds them changed, as after a stop (Ctrl-V
  // back to a quoted insert, the disabled character NUL to one too, Ctrl-D to
  // its own end of input); these bindings are then made again.
  void bind_keys();
  std::optional<std::string> read(const std::string& prompt, bool prompt_shown,
                                  std::size_t max_kept, const std::string& field) override;

 private:
  // The history of the replies of `field`, made at its first reply; the
  // editor's first history when none can be made.
  History* history_of(const std::string& field);
  static Editor& of(EditLine* el);
  static char* prompt(EditLine* el);
  static int get_char(EditLine* el, wchar_t* c);
  static unsigned char end_or_delete(EditLine* el, int);
  // Next byte typed; the notes of the signal handlers are acted on before each wait.
  int next_byte();
  // Whether character c, typed now, is inserted into the reply: a printable
  // character that keeps the line within max_kept_ bytes. A character refused
  // for the length rings the bell, once for a run of them (a long paste).
  bool accepts(wchar_t c);
  void act_on_signal_notes();
  // The prompt held back until the first key comes is drawn, over the same
  // text already on the terminal.
  void draw_held_prompt();

  FILE* display_;
  EditLine* el_;
  History* history_;
  std::map<std::string, History*> field_histories_;
  std::string prompt_;        // what libedit draws as the prompt
  bool prompt_held_ = false;  // not drawn yet: libedit is given an empty prompt
  std::wstring queued_;       // the rest of a key's escape sequence
  std::mbstate_t decoding_{};
  std::size_t max_kept_ = 0;  // bytes a reply may hold
  bool bell_rung_ = false;    // for the run of refused characters going on
  bool keys_bound_ = false;   // since this reply began
};

Editor::~Editor() {
  // el_end would put back the settings the editor found when it started, and
  // drop the keys typed ahead for the shell; the console restores the user's
  // settings itself, so the editor is told to leave the terminal alone.
  el_set(el_, EL_EDITMODE, 0);
  el_end(el_);
  for (auto& [field, history] : field_histories_)
    if (history != history_) history_end(history);
  history_end(history_);
  std::fclose(display_);
}

void Editor::set_up() {
  el_set(el_, EL_CLIENTDATA, this);
  el_set(el_, EL_EDITOR, "emacs");
  // The console's signal handlers restore the terminal on every ending and
  // around a stop; libedit's own would send the signal on to the whole process
  // group.
  el_set(el_, EL_SIGNAL, 0);
  el_set(el_, EL_PROMPT_ESC, &Editor::prompt, '\1');
  el_set(el_, EL_GETCFN, &Editor::get_char);
  el_set(el_, EL_HIST, history, history_);
  // The wide form keeps the strings as given (the narrow one copies them and
  // never frees the copies).
  el_wset(el_, EL_ADDFN, L"velmorand-end-or-delete",
          L"End the input on an empty line, else delete the character under the cursor",
          &Editor::end_or_delete);
  bind_keys();
  HistEvent event;
  history(history_, &event, H_SETSIZE, std::numeric_limits<int>::max());
  history(history_, &event, H_SETUNIQUE, 1);
}

History* Editor::history_of(const std::string& field) {
  auto [entry, added] = field_histories_.try_emplace(field, history_);
  if (added && field_histories_.size() > 1) {  // the first field keeps history_
    if (History* made = history_init()) {
      HistEvent event;
      history(made, &event, H_SETSIZE, std::numeric_limits<int>::max());
      history(made, &event, H_SETUNIQUE, 1);
      entry->second = made;
    }
  }
  return entry->second;
}

void Editor::bind_keys() {
  el_set(el_, EL_BIND, "^D", "velmorand-end-or-delete", nullptr);
  el_set(el_, EL_BIND, "^U", "em-kill-line", nullptr);
  el_set(el_, EL_BIND, "^W", "ed-delete-prev-word", nullptr);
  // A quoted insert would let the bytes of an escape sequence into a reply;
  // a yank could make the line longer than a reply keeps; an incremental
  // search writes its own prompt into the line.
  el_set(el_, EL_BIND, "^V", "ed-unassigned", nullptr);
  el_set(el_, EL_BIND, "^Y", "ed-unassigned", nullptr);
  el_set(el_, EL_BIND, "^R", "ed-unassigned", nullptr);
  // Characters U+00A0 to U+00FF would otherwise be looked up as Meta keys
  // (U+00B0, the degree sign, as Meta-0, a repeat count; U+00F7 as the key of
  // the editor's own command line): each is a character of the reply like any
  // other. U+0080 to U+009F are controls, dropped before the editor.
  for (wchar_t c = 0xA0; c <= 0xFF; ++c) {
    const wchar_t key[] = {c, L'\0'};
    el_wset(el_, EL_BIND, key, L"ed-insert", nullptr);
  }
  for (const SequenceKey& key : sequence_keys)
    el_set(el_, EL_BIND, key.sequence, key.command, nullptr);
}

Editor& Editor::of(EditLine* el) {
  void* editor = nullptr;
  el_get(el, EL_CLIENTDATA, &editor);
  return *static_cast<Editor*>(editor);
}

char* Editor::prompt(EditLine* el) {
  Editor& e = of(el);
  static char empty[] = "";
  return e.prompt_held_ ? empty : e.prompt_.data();
}

void Editor::draw_held_prompt() {
  if (!prompt_held_) return;
  prompt_held_ = false;
  el_set(el_, EL_REFRESH);
}

void Editor::act_on_signal_notes() {
  if (editor_settings_lost) {
    editor_settings_lost = 0;
    // The editing mode again, as libedit derives it from the settings now.
    el_set(el_, EL_PREP_TERM, 0);
    el_set(el_, EL_PREP_TERM, 1);
    bind_keys();
  }
  if (editor_resized) {
    // The editor keeps its cursor position across a change of size, also
    // when it lies outside the smaller screen, and would write there at the
    // next character typed: the line is drawn again, which places it anew.
    editor_resized = 0;
    el_resize(el_);
    if (!prompt_held_) el_set(el_, EL_REFRESH);
  }
  if (editor_continued) {
    // The shell wrote on the terminal while the program was stopped and left
    // the cursor at the start of a line: the prompt and the reply so far are
    // drawn there again.
    editor_continued = 0;
    prompt_held_ = false;
    el_set(el_, EL_REFRESH);
  }
}

int Editor::next_byte() {
  sigset_t notes, before;
  sigemptyset(&notes);
  sigaddset(&notes, SIGTSTP);
  sigaddset(&notes, SIGCONT);
  sigaddset(&notes, SIGWINCH);
  for (;;) {
    // The signals that leave notes are held from the look at the notes until
    // the wait has begun, so that none is missed in between.
    sigprocmask(SIG_BLOCK, &notes, &before);
    act_on_signal_notes();
    const bool ready = wait_for_terminal_input(before);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    if (!ready) continue;
    const int c = read_terminal_byte(0);
    if (c != input_timed_out) return c;
  }
}

int Editor::get_char(EditLine* el, wchar_t* c) {
  Editor& e = of(el);
  if (!e.keys_bound_) {  // the editor has set its mode for this reply by now
    e.keys_bound_ = true;
    e.bind_keys();
  }
  for (;;) {
    if (!e.queued_.empty()) {
      *c = e.queued_.front();
      e.queued_.erase(0, 1);
      return 1;
    }
    const int byte = e.next_byte();
    if (byte == input_ended) return 0;
    e.draw_held_prompt();
    if (byte == 0x1B) {
      if (const char* sequence = sequence_of(read_escape_key())) {
        for (const char* p = sequence; *p; ++p) e.queued_.push_back(static_cast<wchar_t>(*p));
      }
      continue;
    }
    const char b = static_cast<char>(byte);
    wchar_t w = 0;
    const std::size_t r = std::mbrtowc(&w, &b, 1, &e.decoding_);
    if (r == static_cast<std::size_t>(-2)) continue;  // more bytes of the character to come
    if (r == static_cast<std::size_t>(-1)) {          // not a character: dropped
      e.decoding_ = {};
      continue;
    }
    if (!e.accepts(w)) continue;
    *c = w;
    return 1;
  }
}

bool Editor::accepts(wchar_t c) {
  // NUL (Ctrl-@, Ctrl-Space) stands for a disabled special character of the
  // terminal, which the editor may bind to a quoted insert: it is dropped.
  if (c == 0) return false;
  if (c < 0x20 || c == 0x7F) {  // a control key: an editing command
    bell_rung_ = false;
    return true;
  }
  // Other characters that are not printable (C1 controls, unassigned code
  // points) would show as escapes and could not be part of an answer.
  if (!std::iswprint(static_cast<wint_t>(c))) return false;
  if (line_bytes(el_) + utf8_bytes(c) <= max_kept_) {
    bell_rung_ = false;
    return true;
  }
  if (!bell_rung_) {
    bell_rung_ = true;
    std::fputc('\a', display_);
    std::fflush(display_);
  }
  return false;
}

unsigned char Editor::end_or_delete(EditLine* el, int) {
  const LineInfo* line = el_line(el);
  if (line->buffer == line->lastchar) return CC_EOF;
  if (line->cursor == line->lastchar) return CC_ERROR;
  el_cursor(el, 1);
  el_deletestr(el, 1);
  return CC_REFRESH;
}

std::optional<std::string> Editor::read(const std::string& prompt, bool prompt_shown,
                                        std::size_t max_kept, const std::string& field) {
  History* const field_history = history_of(field);
  el_set(el_, EL_HIST, history, field_history);
  // A prompt already on the terminal is drawn again from the line's start
  // (the carriage return between the \1 marks takes no column), the same text
  // over itself.
  prompt_ = prompt_shown ? "\1\r\1" + prompt : prompt;
  prompt_held_ = prompt_shown;
  queued_.clear();
  decoding_ = {};
  max_kept_ = max_kept;
  bell_rung_ = false;
  keys_bound_ = false;
  editor_settings_lost = 0;
  editor_continued = 0;
  int count = 0;
  const char* line = el_gets(el_, &count);
  if (line == nullptr || count <= 0) return std::nullopt;
  std::string reply(line);
  if (!reply.empty() && reply.back() == '\n') reply.pop_back();
  if (reply.size() > max_kept) reply.resize(max_kept);
  if (reply.find_first_not_of(" \t") != std::string::npos) {
    HistEvent event;
    history(field_history, &event, H_ENTER, reply.c_str());
  }
  return reply;
}

}  // namespace

std::unique_ptr<LineEditor> LineEditor::open(int display_fd) {
  use_utf8_characters();
  const int fd = dup(display_fd);
  if (fd < 0) return nullptr;
  FILE* display = fdopen(fd, "w");
  if (display == nullptr) {
    close(fd);
    return nullptr;
  }
  EditLine* el = el_init("velmorand", stdin, display, stderr);
  History* h = history_init();
  if (el == nullptr || h == nullptr) {
    if (el) {
      el_set(el, EL_EDITMODE, 0);  // as in ~Editor
      el_end(el);
    }
    if (h) history_end(h);
    std::fclose(display);
    return nullptr;
  }
  auto editor = std::make_unique<Editor>(display, el, h);
  editor->set_up();
  return editor;
}

}  // namespace velmorand

#else  // built without a line editor: replies are read in the terminal's canonical mode

namespace velmorand {

std::unique_ptr<LineEditor> LineEditor::open(int) {
  return nullptr;
}

}  // namespace velmorand

#endif
