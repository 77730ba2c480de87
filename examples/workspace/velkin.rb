#!/usr/bin/env ruby
# A small stand-in for the diary generator: enough to show a Build at work.
#
#   ruby velkin.rb CONF          the latest page
#   ruby velkin.rb CONF YYYYMM   the latest page and that month's page
#   ruby velkin.rb CONF all      the latest page and every month's page
#
# CONF is read the way Zemta reads it; entries and CONF are code page 932.
# Relative LOG_DIRECTORY and OUTPUT_DIRECTORY are taken from this script's folder.

require 'fileutils'

VERSION = 'velkin stand-in 0.1'
SJIS = 'Windows-31J'
BLANKS = /\A[ \t\r\n\v\f]+|[ \t\r\n\v\f]+\z/n
KCODES = { 1 => ['ISO-2022-JP', 'ISO-2022-JP'], 2 => ['eucJP-ms', 'EUC-JP'], 3 => [SJIS, 'Shift_JIS'] }

def usage(status)
  (status.zero? ? $stdout : $stderr).puts 'usage: ruby velkin.rb CONF [YYYYMM | all]'
  exit status
end

# The bytes up to a 0x1A, as lines without their line breaks.
def text_lines(path)
  File.binread(path).split("\x1A".b, 2).first.to_s.split("\n").map { |line| line.delete("\r") }
end

# KEY = value lines; comments, =begin/=end blocks, FILTER and TOPIC lines skipped.
def read_conf(path)
  conf = {}
  inside = false
  File.binread(path).split("\x1A".b, 2).first.to_s.split("\n").each do |line|
    line = line.chomp("\r")
    if line == '=begin' || line == '=end'
      inside = !inside
      next
    end
    next if inside || line.empty? || line.start_with?('#', 'FILTER')
    key, value = line.split('=', 2)
    next if value.nil? || key.gsub(BLANKS, '') == 'TOPIC'
    conf[key.gsub(BLANKS, '')] = value.gsub(BLANKS, '').force_encoding(SJIS).scrub('?')
  end
  conf
end

class Settings
  def initialize(conf, base) = (@conf, @base = conf, base)
  def text(key) = (@conf[key] || ''.encode(SJIS)).delete("'")
  def flag(key) = @conf[key] == 'true'
  def number(key) = @conf[key].to_s[/\A[ \t\r\n\v\f]*[-+]?\d+/].to_i
  def folder(key) = File.expand_path(text(key).gsub('\\', '/').encode('UTF-8'), @base)
end

Entry = Struct.new(:time, :lines)

def read_entries(folder)
  Dir.glob('*.diary', File::FNM_CASEFOLD, base: folder).sort.filter_map do |name|
    next unless name =~ /\A(\d{4})(\d\d)(\d\d)\.diary\z/i
    Entry.new(Time.local($1.to_i, $2.to_i, $3.to_i),
              text_lines(File.join(folder, name)).map { |line| line.force_encoding(SJIS).scrub('?') })
  end
end

# Topic lines start with TOPIC_CHAR; the other lines make paragraphs, an empty line ends one.
def entry_html(entry, settings, kind)
  mark = settings.text('TOPIC_CHAR')
  topic = ->(line) { !mark.empty? && line.start_with?(mark) }
  html = ["<h2>#{entry.time.strftime(settings.text("DATEFORMAT_#{kind}"))}</h2>"]
  entry.lines.chunk_while { |a, b| !a.empty? && !b.empty? && !topic[a] && !topic[b] }.each do |lines|
    next if lines.first.empty?
    if topic[lines.first]
      html << "<h3>#{settings.text("HEADER_#{kind}")}#{lines.first.delete_prefix(mark)}</h3>"
    else
      html << "<p>#{lines.join(settings.flag('LF2BR') ? "<br>\n" : "\n")}</p>"
    end
  end
  html.join("\n")
end

def write_page(path, entries, settings, kind)
  encoding, charset = KCODES.fetch(settings.number('OUTPUT_KCODE'), KCODES[3])
  body = entries.map { |entry| entry_html(entry, settings, kind) }.join("\n#{settings.text("SPLIT_#{kind}")}\n")
  footer = settings.flag('SHOW_VERSION') ? "\n<address>#{VERSION}</address>" : ''
  page = "<!DOCTYPE html>\n<html><head><meta charset=\"#{charset}\"><title>diary</title></head><body>\n" \
         "#{body}#{footer}\n</body></html>\n"
  FileUtils.mkdir_p(File.dirname(path))
  File.binwrite(path, page.encode(encoding, SJIS, undef: :replace, invalid: :replace))
end

conf_path, what = ARGV
usage(0) if conf_path == '--help'
usage(1) if conf_path.nil? || ARGV.size > 2 || !(what.nil? || what == 'all' || what =~ /\A\d{6}\z/)
abort "velkin.rb: cannot read #{conf_path}" unless File.file?(conf_path)
settings = Settings.new(read_conf(conf_path), __dir__)
abort 'velkin.rb: LASTEST_FILENAME is not set' if settings.text('LASTEST_FILENAME').empty?
entries = read_entries(settings.folder('LOG_DIRECTORY'))
output = settings.folder('OUTPUT_DIRECTORY')
latest = entries.last([settings.number('MAX_DIARY'), 0].max).reverse
write_page(File.join(output, settings.text('LASTEST_FILENAME').encode('UTF-8')), latest, settings, 'LASTEST')
months = entries.group_by { |entry| entry.time.strftime('%Y%m') }
months = case what
         when nil then {}
         when 'all' then months
         else { what => months.fetch(what, []) }
         end
months.each { |month, days| write_page(File.join(output, "#{month}.html"), days, settings, 'PASTDAYS') }
puts "#{latest.size} entries on the latest page, #{months.size} month pages in #{output}"
