<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>OptionSettings</name>
    <message>
        <source>Cannot save the options in &quot;%1&quot;.</source>
        <translation>گزینه‌ها در «%1» ذخیره نشد.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>دیسک</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
</context>
<context>
    <name>velorin::FailureWords</name>
    <message>
        <source>a regular file</source>
        <translation>یک فایل معمولی</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>یک پوشه</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>یک پیوند نمادین</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>یک لولهٔ نام‌دار (⁦FIFO⁩)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>یک سوکت</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>یک دستگاه نویسه‌ای</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>یک دستگاه بلوکی</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>چیزی جز فایل معمولی</translation>
    </message>
    <message>
        <source>Cannot keep a backup of &quot;%1&quot; as &quot;%2&quot;: %3. Nothing was changed; move that away, or convert without a backup.</source>
        <translation>نسخهٔ پشتیبان فایل «%1» با نام «%2» ساخته نشد: %3. چیزی تغییر نکرد؛ آن را از سر راه بردارید یا بدون نسخهٔ پشتیبان تبدیل کنید.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>فایل «%1» باز نشد: %2.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>فایل «%1» خوانده نشد: %2.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>فایل «%1» ساخته نشد: %2.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>فایل «%1» نوشته نشد: %2.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;. %2</source>
        <translation>فایل «%1» بازگردانده نشد: %2.</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot; of &quot;%2&quot;. %3</source>
        <translation>پوشهٔ «%1» که «%2» در آن است باز نشد: %3.</translation>
    </message>
    <message>
        <source>Cannot list folder &quot;%1&quot;. %2</source>
        <translation>فهرست پوشهٔ «%1» خوانده نشد: %2.</translation>
    </message>
    <message>
        <source>Cannot use file &quot;%1&quot;. %2</source>
        <translation>فایل «%1» به کار گرفته نشد: %2.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>اجازهٔ دسترسی ندارید</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>این کار مجاز نیست</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>چنین فایل یا پوشه‌ای نیست</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>دیسک پر است</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>سهمیهٔ شما از دیسک پر شده است</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>سیستم فایل فقط‌خواندنی است</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>این یک پوشه است</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>بخشی از مسیر پوشه نیست</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>فایلی با این نام هست</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>خطای خواندن یا نوشتن دیسک</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>فایل بیش از اندازه بزرگ است</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>نام فایل بیش از اندازه بلند است</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>پیوندهای نمادین بیش از اندازه تو در تو هستند</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>فایل‌های باز بیش از اندازه‌اند</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>حافظه کافی نیست</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>دستگاه مشغول است</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>درخواست نامعتبر است</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The text is not valid UTF-8 (invalid byte sequence at byte %2)</source>
        <translation>فایل «%1» خوانده نشد: متن آن ⁦UTF-8⁩ درست نیست (بایت‌های نادرست در بایت %2).</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The text is not valid UTF-16: its length is an odd number of bytes</source>
        <translation>فایل «%1» خوانده نشد: متن آن ⁦UTF-16⁩ درست نیست، چون تعداد بایت‌هایش فرد است.</translation>
    </message>
    <message>
        <source>Cannot convert &quot;%1&quot;: it holds a NUL character (U+0000) at character %2 with more text after it, so it is not a text subtitle or its encoding was not recognised; nothing was written.</source>
        <translation>فایل «%1» تبدیل نشد: در نویسهٔ %2 آن نویسهٔ تهی (⁦NUL⁩، ⁦U+0000⁩) هست و پس از آن باز هم متن آمده است؛ پس یا زیرنویس متنی نیست یا کدگذاری‌اش شناخته نشد. چیزی نوشته نشد.</translation>
    </message>
    <message>
        <source>Cannot convert &quot;%1&quot;: no subtitle cue found in it (no timing line such as &quot;%2&quot;); nothing was written.</source>
        <translation>فایل «%1» تبدیل نشد: هیچ زیرنویسی در آن پیدا نشد (هیچ خط زمان‌بندی مانند «%2» ندارد). چیزی نوشته نشد.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already converted; converting it again would garble it</source>
        <translation>فایل «%1» قبلاً تبدیل شده است؛ تبدیل دوباره آن را به‌هم می‌ریزد.</translation>
    </message>
    <message>
        <source>Cannot convert Windows-1256 text. %1</source>
        <translation>متن ⁦Windows-1256⁩ تبدیل نشد: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no file name</source>
        <translation>مسیر «%1» نام فایل ندارد.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; it was not read</source>
        <translation>مسیر «%1» %2 است، نه فایل معمولی؛ خوانده نشد.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link; links found in a folder are not followed</source>
        <translation>فایل «%1» یک پیوند نمادین است؛ پیوندهایی که در پوشه پیدا شوند دنبال نمی‌شوند.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link that another user owns; it is not followed. Name the file it points to instead</source>
        <translation>فایل «%1» پیوند نمادینی است که مال کاربر دیگری است و دنبال نمی‌شود. به جای آن، خود فایلی را که به آن اشاره می‌کند انتخاب کنید.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is a symbolic link, which is not followed here; nothing was written</source>
        <translation>در «%1» نوشته نشد: یک پیوند نمادین است و اینجا پیوند دنبال نمی‌شود؛ چیزی نوشته نشد.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is a symbolic link that another user owns, and it is not followed; nothing was written. Name the file it points to instead.</source>
        <translation>در «%1» نوشته نشد: پیوند نمادینی است که مال کاربر دیگری است و دنبال نمی‌شود؛ چیزی نوشته نشد. خود فایلی را که به آن اشاره می‌کند انتخاب کنید.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is a symbolic link to a file that does not exist; nothing was written. Name the target itself.</source>
        <translation>در «%1» نوشته نشد: پیوند نمادینی است به فایلی که وجود ندارد؛ چیزی نوشته نشد. خود فایل مقصد را انتخاب کنید.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it stands for an open file descriptor, not a file; nothing was written. Choose a regular file as the target.</source>
        <translation>در «%1» نوشته نشد: به جای یک فایل، به یک توصیفگر فایلِ باز اشاره می‌کند؛ چیزی نوشته نشد. یک فایل معمولی را مقصد کنید.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is %2, not a regular file; nothing was written. Choose a regular file as the target.</source>
        <translation>در «%1» نوشته نشد: %2 است، نه فایل معمولی؛ چیزی نوشته نشد. یک فایل معمولی را مقصد کنید.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not converted: its default target &quot;%2&quot; is another file that already exists, and it was left alone. Choose the target explicitly to replace it.</source>
        <translation>فایل «%1» تبدیل نشد: مقصد پیش‌فرض آن، «%2»، فایل دیگری است که از قبل وجود دارد و دست‌نخورده ماند. برای جایگزین کردن آن، مقصد را خودتان انتخاب کنید.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: the file is read-only; nothing was written. Make it writable, or choose another target.</source>
        <translation>در «%1» نوشته نشد: فایل فقط‌خواندنی است؛ چیزی نوشته نشد. آن را نوشتنی کنید یا مقصد دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is on a read-only file system; nothing was written. Make it writable, or choose another target.</source>
        <translation>در «%1» نوشته نشد: روی یک سیستم فایل فقط‌خواندنی است؛ چیزی نوشته نشد. آن را نوشتنی کنید یا مقصد دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It kept growing while it was read; convert it when it is complete</source>
        <translation>فایل «%1» خوانده نشد: هنگام خواندن پیوسته بزرگ‌تر می‌شد. وقتی کامل شد تبدیلش کنید.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It was replaced while it was being opened; try again</source>
        <translation>فایل «%1» خوانده نشد: هنگام باز شدن، فایل دیگری جای آن را گرفت. دوباره امتحان کنید.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It changed while it was being converted (it was edited, replaced or removed meanwhile); nothing was written. Convert it again.</source>
        <translation>فایل «%1» نوشته نشد: در حین تبدیل تغییر کرد (ویرایش، جایگزین یا پاک شد)؛ چیزی نوشته نشد. دوباره تبدیلش کنید.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. Another file of that name appeared while it was being converted; nothing was written.</source>
        <translation>فایل «%1» ساخته نشد: در حین تبدیل، فایل دیگری با همین نام پیدا شد؛ چیزی نوشته نشد.</translation>
    </message>
    <message>
        <source>it exists and is %1, not a file</source>
        <translation>چیزی با این نام هست که %1 است، نه فایل</translation>
    </message>
    <message>
        <source>the file changed meanwhile</source>
        <translation>فایل در این میان تغییر کرد</translation>
    </message>
    <message>
        <source>the file shrank meanwhile</source>
        <translation>فایل در این میان کوچک‌تر شد</translation>
    </message>
    <message>
        <source>its name keeps changing</source>
        <translation>نامش پیوسته عوض می‌شود</translation>
    </message>
    <message>
        <source>No backup of &quot;%1&quot; to restore: &quot;%2&quot; does not exist</source>
        <translation>نسخهٔ پشتیبانی از «%1» برای بازگرداندن نیست: «%2» وجود ندارد.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: &quot;%2&quot; is %3, not a backup file</source>
        <translation>فایل «%1» بازگردانده نشد: «%2» %3 است، نه فایل پشتیبان.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: it is %2, not a regular file; nothing was changed</source>
        <translation>فایل «%1» بازگردانده نشد: %2 است، نه فایل معمولی؛ چیزی تغییر نکرد.</translation>
    </message>
    <message>
        <source>Cannot convert &quot;%1&quot;</source>
        <translation>فایل «%1» تبدیل نشد.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands for an open file descriptor, not a file; it was not read. Name the subtitle file itself.</source>
        <translation>«%1» به جای یک فایل، به یک توصیفگر فایلِ باز اشاره می‌کند؛ خوانده نشد. خودِ فایل زیرنویس را نام ببرید.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: the file is read-only; nothing was changed. Make it writable first.</source>
        <translation>فایل «%1» بازگردانده نشد: فایل فقط‌خواندنی است؛ چیزی تغییر نکرد. اول آن را نوشتنی کنید.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: it belongs to another user, and the new file would belong to you; nothing was written. Ask its owner to convert it, or choose another target.</source>
        <translation>فایل «%1» جایگزین نشد: این فایل مال کاربر دیگری است و فایل تازه مال شما می‌شد؛ چیزی نوشته نشد. از صاحبش بخواهید آن را تبدیل کند، یا جای دیگری برای ذخیره انتخاب کنید.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a converted subtitle; nothing was written</source>
        <translation>«%1» زیرنویس تبدیل‌شده نیست؛ چیزی نوشته نشد.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link to a folder; links found in a folder are not followed</source>
        <translation>«%1» یک پیوند نمادین به یک پوشه است؛ پیوندهایی که در پوشه پیدا شوند دنبال نمی‌شوند.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on another file system (a mount point); it was not entered</source>
        <translation>«%1» روی سامانهٔ پرونده‌ای دیگری است (یک نقطهٔ اتصال)؛ وارد آن نشدیم.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not entered: %2</source>
        <translation>وارد «%1» نشدیم: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already right for players</source>
        <translation>فایل «%1» همین حالا برای پخش‌کننده‌ها درست است؛ دست‌نخورده ماند.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already right for players that show no direction marks</source>
        <translation>فایل «%1» همین حالا برای پخش‌کننده‌های بی نشانهٔ جهت درست است؛ دست‌نخورده ماند.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already is plain text</source>
        <translation>فایل «%1» همین حالا متن ساده است؛ دست‌نخورده ماند.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no Persian, Arabic or Hebrew letters; it was left alone</source>
        <translation>فایل «%1» هیچ حرف فارسی، عربی یا عبری ندارد و دست‌نخورده ماند.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in another language (%2) than those asked for; it was left alone</source>
        <translation>فایل «%1» به زبان دیگری (%2) است، نه زبان‌هایی که خواسته شد، و دست‌نخورده ماند.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: its encoding was not recognised. Read as Arabic, Persian or Hebrew text it makes no sense, so nothing was written. Open it in a text editor, save it as UTF-8 and convert it again.</source>
        <translation>فایل «%1» خوانده نشد: کدگذاری آن شناخته نشد. اگر به‌صورت متن فارسی، عربی یا عبری خوانده شود معنایی ندارد، پس چیزی نوشته نشد. آن را در یک ویرایشگر متن باز کنید، با کدگذاری ⁦UTF-8⁩ ذخیره کنید و دوباره تبدیل کنید.</translation>
    </message>
    <message>
        <source>Cannot convert &quot;%1&quot;: line %2 should be %3, and is not; nothing was written.</source>
        <translation>فایل «%1» تبدیل نشد: خط %2 باید %3 باشد و نیست. چیزی نوشته نشد.</translation>
    </message>
    <message>
        <source>Cannot turn &quot;%1&quot; back: %2 of its lines could not be turned back; nothing was written.</source>
        <translation>فایل «%1» برگردانده نشد: %2 سطر آن برگردانده نشدند. چیزی نوشته نشد.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not converted: the name of its result, &quot;%2&quot;, is taken by a file this program did not write; that file was left alone. Move that file away, then convert again.</source>
        <translation>فایل «%1» تبدیل نشد: نام نتیجهٔ آن، «%2»، را فایلی گرفته که این برنامه ننوشته است؛ آن فایل دست‌نخورده ماند. آن فایل را جای دیگری ببرید و دوباره تبدیل کنید.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is named as a result written beside its source (a screen&apos;s label before the language), so it is not converted itself; it was left alone.</source>
        <translation>نام فایل «%1» نام نتیجه‌ای است که کنار فایل اصلی‌اش نوشته می‌شود (نام یک نمایشگر پیش از زبان)، پس خودش تبدیل نمی‌شود و دست‌نخورده ماند.</translation>
    </message>
</context>
<context>
    <name>velorin::OptionsDialog</name>
    <message>
        <source>UTF-16 LE</source>
        <translation>⁦UTF-16 LE⁩</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>⁦UTF-8⁩ با نشانه</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>⁦UTF-8⁩</translation>
    </message>
    <message>
        <source>Windows-1256</source>
        <translation>⁦Windows-1256⁩</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>گزینه‌ها</translation>
    </message>
    <message>
        <source>For most TVs (UTF-16)</source>
        <translation>برای بیشتر تلویزیون‌ها (⁦UTF-16⁩)</translation>
    </message>
    <message>
        <source>For players and computers (UTF-8 with mark)</source>
        <translation>برای پخش‌کننده‌ها و رایانه‌ها (⁦UTF-8⁩ با نشانه)</translation>
    </message>
    <message>
        <source>For devices that show a stray sign at the start (UTF-8 without mark)</source>
        <translation>برای دستگاهی که در آغاز زیرنویس نویسه‌ای اضافه نشان می‌دهد (⁦UTF-8⁩ بی نشانه)</translation>
    </message>
    <message>
        <source>Reverse only writes for old devices without Unicode (Windows-1256)</source>
        <translation>«فقط برعکس شود» برای دستگاه‌های قدیمی بی یونیکد نوشته شود (⁦Windows-1256⁩)</translation>
    </message>
    <message>
        <source>Otherwise reverse only writes the output encoding above.</source>
        <translation>وگرنه «فقط برعکس شود» با کدگذاری خروجیِ بالا نوشته می‌شود.</translation>
    </message>
    <message>
        <source>Persian (ی ک)</source>
        <translation>فارسی (ی ک)</translation>
    </message>
    <message>
        <source>Arabic, as typed (ي ك ة)</source>
        <translation>عربی، همان‌طور که نوشته شده (ي ك ة)</translation>
    </message>
    <message>
        <source>Two letters (ل ا)</source>
        <translation>دو حرف (ل ا)</translation>
    </message>
    <message>
        <source>One ligature (ﻻ)</source>
        <translation>یک نویسه (ﻻ)</translation>
    </message>
    <message>
        <source>Output encoding:</source>
        <translation>کدگذاری خروجی:</translation>
    </message>
    <message>
        <source>Letters:</source>
        <translation>حروف:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>ارقام:</translation>
    </message>
    <message>
        <source>Lam-alef:</source>
        <translation>لام‌الف:</translation>
    </message>
    <message>
        <source>Writes %1, text reversed only</source>
        <translation>خروجی با %1، فقط برعکس</translation>
    </message>
    <message>
        <source>Persian letters</source>
        <translation>حروف فارسی</translation>
    </message>
    <message>
        <source>Arabic letters</source>
        <translation>حروف عربی</translation>
    </message>
    <message>
        <source>digits as typed</source>
        <translation>ارقام همان‌طور که نوشته شده</translation>
    </message>
    <message>
        <source>lam-alef apart</source>
        <translation>لام و الف جدا</translation>
    </message>
    <message>
        <source>lam-alef joined</source>
        <translation>لام‌الف یک‌نویسه</translation>
    </message>
    <message>
        <source>Writes %1
%2, %3, %4</source>
        <translation>خروجی با %1
%2، %3، %4</translation>
    </message>
    <message>
        <source>Convert All Path: include subfolders</source>
        <translation>تبدیل همهٔ پوشه: همراه با زیرپوشه‌ها</translation>
    </message>
    <message>
        <source>Also converts the subtitles in every folder below, at any depth. Linked folders and other drives mounted below are left alone.</source>
        <translation>زیرنویس‌های همهٔ پوشه‌های زیرین را هم، در هر عمقی، تبدیل می‌کند. پوشه‌های پیوندی (میان‌بُر) و درایوهای دیگری که در این پوشه وصل شده‌اند کنار گذاشته می‌شوند.</translation>
    </message>
    <message>
        <source>Arabic-Indic (٤٥٦)</source>
        <translation>عربی-هندی (٤٥٦)</translation>
    </message>
    <message>
        <source>Persian (۴۵۶)</source>
        <translation>فارسی (۴۵۶)</translation>
    </message>
    <message>
        <source>As typed (456)</source>
        <translation>همان‌طور که نوشته شده (⁦456⁩)</translation>
    </message>
    <message>
        <source>Letters apply to every conversion except reverse only; digits and lam-alef only to files for TVs. Files for players and editors are written in UTF-8 (with a byte-order mark unless UTF-8 without one is chosen).</source>
        <translation>حروف در همهٔ تبدیل‌ها به کار می‌روند، جز وقتی که «فقط برعکس شود» تیک خورده باشد؛ ارقام و لام‌الف فقط در فایل‌های تلویزیون. فایل‌های پخش‌کننده‌ها و ویرایشگرها با ⁦UTF-8⁩ نوشته می‌شوند (با نشانه، مگر آنکه ⁦UTF-8⁩ بی نشانه انتخاب شده باشد).</translation>
    </message>
    <message>
        <source>Arabic-Indic digits</source>
        <translation>ارقام عربی-هندی</translation>
    </message>
    <message>
        <source>Persian digits</source>
        <translation>ارقام فارسی</translation>
    </message>
    <message>
        <source>Writes %1, shaping only
%2, %3, %4</source>
        <translation>خروجی با %1، فقط شکل حروف
%2، %3، %4</translation>
    </message>
    <message>
        <source>Writes %1
%2</source>
        <translation>خروجی با %1
%2</translation>
    </message>
    <message>
        <source>As the file shows (Persian or Arabic)</source>
        <translation>همان که فایل نشان می‌دهد (فارسی یا عربی)</translation>
    </message>
    <message>
        <source>The file is Persian: Persian letters were written.</source>
        <translation>فایل فارسی است: حروف فارسی نوشته شد.</translation>
    </message>
    <message>
        <source>The file is not Persian: its letters were written as typed.</source>
        <translation>فایل فارسی نیست: حروفش همان‌طور که نوشته شده بود ماند.</translation>
    </message>
    <message>
        <source>file&apos;s letters</source>
        <translation>حروف مطابق فایل</translation>
    </message>
    <message>
        <source>Only Persian, Arabic and Hebrew subtitles</source>
        <translation>فقط زیرنویس‌های فارسی، عربی و عبری</translation>
    </message>
    <message>
        <source>Every subtitle, in any language</source>
        <translation>همهٔ زیرنویس‌ها، به هر زبانی</translation>
    </message>
    <message>
        <source>A subtitle&apos;s language is read from its name, as media servers read it (%1), or else from its text. Subtitles in other languages are left alone.</source>
        <translation>زبان هر زیرنویس از نام آن خوانده می‌شود، همان‌طور که سرورهای رسانه می‌خوانند (%1)، وگرنه از متن آن. زیرنویس‌های زبان‌های دیگر دست‌نخورده می‌مانند.</translation>
    </message>
    <message>
        <source>Convert All Path: keep the original and write the result beside it</source>
        <translation>تبدیل همهٔ پوشه: فایل اصلی بماند و نتیجه کنار آن نوشته شود</translation>
    </message>
    <message>
        <source>The original stays as it was. The result is named after the screen it is made for, such as %1 beside %2, so media servers show both in the same language.</source>
        <translation>فایل اصلی همان‌طور که بود می‌ماند. نام نتیجه، نام نمایشگری را دارد که برای آن ساخته شده، مثل %1 کنار %2، تا سرورهای رسانه هر دو را به یک زبان نشان دهند.</translation>
    </message>
    <message>
        <source>Languages for Convert All Path:</source>
        <translation>زبان‌ها در تبدیل همهٔ پوشه:</translation>
    </message>
</context>
<context>
    <name>velorin::QtPrompter</name>
    <message>
        <source>Convert All Path</source>
        <translation>تبدیل همهٔ پوشه</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%L1 از %L2</translation>
    </message>
    <message>
        <source>Leave it as it is</source>
        <translation>دست‌نخورده بماند</translation>
    </message>
    <message>
        <source>Velorin</source>
        <translation>ولورین</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>زیرنویس</translation>
    </message>
    <message>
        <source>File</source>
        <translation>فایل</translation>
    </message>
</context>
<context>
    <name>velorin::SummaryWords</name>
    <message>
        <source>Converted: %1 of %2 files</source>
        <translation>تبدیل شد: %1 فایل از %2 فایل</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 line(s) with &quot;%3&quot; not recognised as timing lines</source>
        <translation>فایل «%1»: %2 خط با «%3» که خط زمان‌بندی شناخته نشد</translation>
    </message>
    <message>
        <source>Converted with cues left out (expected timing lines such as &quot;%1&quot;): %2</source>
        <translation>تبدیل شد ولی بعضی زیرنویس‌ها کنار گذاشته شد (خط زمان‌بندی درست مانند «%1» است): %2</translation>
    </message>
    <message>
        <source>Left alone: %1</source>
        <translation>دست‌نخورده ماند: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>تبدیل نشد: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was gone before its turn</source>
        <translation>فایل «%1» پیش از رسیدن نوبتش دیگر آنجا نبود.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 line(s) of text left out</source>
        <translation>فایل «%1»: %2 سطر متن کنار گذاشته شد</translation>
    </message>
    <message>
        <source>Converted with lines of text that belong to no cue left out (text before the first timing line, or after a blank line inside a cue): %1</source>
        <translation>تبدیل شد ولی سطرهایی از متن که به هیچ زیرنویسی تعلق نداشت کنار گذاشته شد (متنِ پیش از نخستین سطر زمان‌بندی، یا پس از سطری خالی درون یک زیرنویس): %1</translation>
    </message>
    <message>
        <source>The originals were kept; the results were written beside them:</source>
        <translation>فایل‌های اصلی نگه داشته شدند و نتیجه‌ها کنارشان نوشته شد:</translation>
    </message>
    <message>
        <source>Of these, in another language: %1</source>
        <translation>از این میان، به زبان دیگر: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 line(s) that may show out of order</source>
        <translation>فایل «%1»: %2 سطر که ممکن است به‌هم‌ریخته نشان داده شود</translation>
    </message>
    <message>
        <source>Converted with lines that cannot be arranged to show right without direction marks (a number at the start of a right-to-left line, for one; choose the screen &quot;%1&quot; to write them right): %2</source>
        <translation>تبدیل شد ولی سطرهایی دارد که نمی‌شد بی نشانهٔ جهت طوری چید که درست نشان داده شوند (مثلاً سطر راست‌به‌چپی که با عدد شروع می‌شود؛ برای درست نوشتن آن‌ها، در «نمایش روی» گزینهٔ «%1» را انتخاب کنید): %2</translation>
    </message>
</context>
<context>
    <name>velorin::TForm1</name>
    <message>
        <source>subtitle is not exist</source>
        <translation>زیرنویس وجود ندارد</translation>
    </message>
    <message>
        <source>تبديل زيرنويس فارسي در بعضي از دستگاه ها(يونيکد)</source>
        <translation>ولورین: تبدیل زیرنویس فارسی برای دستگاه‌ها</translation>
    </message>
    <message>
        <source>1-Open</source>
        <translation>‏۱- باز کردن</translation>
    </message>
    <message>
        <source>2-Convert</source>
        <translation>‏۲- تبدیل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>برعکس کامل</source>
        <translation>برعکس کامل</translation>
    </message>
    <message>
        <source>حذف زیرنویس اصلی</source>
        <translation>حذف زیرنویس اصلی</translation>
    </message>
    <message>
        <source>Convert All Path</source>
        <translation>تبدیل همهٔ پوشه</translation>
    </message>
    <message>
        <source>فقط برعکس شود</source>
        <translation>فقط برعکس شود</translation>
    </message>
    <message>
        <source>Covert Is Finish</source>
        <translation>تبدیل تمام شد</translation>
    </message>
    <message>
        <source>Covert All Is Finish</source>
        <translation>تبدیل همه تمام شد</translation>
    </message>
    <message>
        <source>The command failed for an unknown reason.</source>
        <translation>فرمان به دلیلی نامعلوم انجام نشد.</translation>
    </message>
    <message>
        <source>Source subtitle file</source>
        <translation>فایل زیرنویس مبدأ</translation>
    </message>
    <message>
        <source>Target file</source>
        <translation>فایل مقصد</translation>
    </message>
    <message>
        <source>Subtitles(*.srt *.ass *.ssa *.vtt)</source>
        <translation>زیرنویس‌های ⁦.srt⁩، ⁦.ass⁩، ⁦.ssa⁩ و ⁦.vtt⁩ (*.srt *.ass *.ssa *.vtt)</translation>
    </message>
    <message>
        <source>Restore the original (from .bak)</source>
        <translation>بازگرداندن فایل اصلی (از نسخهٔ پشتیبان ⁦.bak⁩)</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>گزینه‌ها…</translation>
    </message>
    <message>
        <source>Ticked: the original subtitle is not kept. Unticked: the file being replaced is kept beside it with .bak added to its name (%1).</source>
        <translation>با تیک: زیرنویس اصلی نگه داشته نمی‌شود. بی تیک: فایلی که جایگزین می‌شود، با ⁦.bak⁩ در پایان نامش، کنار آن به عنوان نسخهٔ پشتیبان می‌ماند (%1).</translation>
    </message>
    <message>
        <source>%1 line(s) of &quot;%2&quot; looked like timing lines but were not recognised (expected &quot;%3&quot;); their cues were left out.</source>
        <translation>در فایل «%2»، %1 خط شبیه خط زمان‌بندی بود ولی شناخته نشد (قالب درست: «%3»)؛ زیرنویس‌های آن‌ها کنار گذاشته شد.</translation>
    </message>
    <message>
        <source>Choose a subtitle first</source>
        <translation>اول یک فایل زیرنویس انتخاب کنید.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a subtitle file; only %2 files can be opened.</source>
        <translation>فایل «%1» زیرنویس نیست؛ فقط فایل‌های %2 باز می‌شوند.</translation>
    </message>
    <message>
        <source>The original of &quot;%1&quot; was kept as &quot;%2&quot;, beside earlier backups; restoring puts the newest one back.</source>
        <translation>نسخهٔ اصلی «⁦%1⁩» با نام «⁦%2⁩» نگه داشته شد، کنار پشتیبان‌های قبلی؛ بازگردانی، تازه‌ترین پشتیبان را برمی‌گرداند.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n other name(s) (hard links), which still show the original, not the conversion.</source>
        <translation>
            <numerusform>«⁦%1⁩» ⁦%Ln⁩ نام دیگر (پیوند سخت) دارد که هنوز نسخهٔ اصلی را نشان می‌دهد، نه نسخهٔ تبدیل‌شده را.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 byte(s) of &quot;%2&quot; could not be read as text and became the replacement character %3 (the first at byte %4); check the text there.</source>
        <translation>در فایل «%2»، %1 بایت به‌صورت متن خوانده نشد و به‌جای آن‌ها نویسهٔ جایگزین %3 گذاشته شد (نخستینِ آن‌ها در بایت %4)؛ متن آن‌جا را بررسی کنید.</translation>
    </message>
    <message>
        <source>%1 line(s) of text in &quot;%2&quot; belong to no cue and were left out (text before the first timing line, or after a blank line inside a cue).</source>
        <translation>در فایل «%2»، %1 سطر متن به هیچ زیرنویسی تعلق نداشت و کنار گذاشته شد (متنِ پیش از نخستین سطر زمان‌بندی، یا پس از سطری خالی درون یک زیرنویس).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already converted. Converting it again would garble it.

Turn it back into ordinary text, or convert it again anyway?</source>
        <translation>فایل «%1» قبلاً تبدیل شده است. تبدیل دوباره آن را به‌هم می‌ریزد.

به متن عادی برگردانده شود، یا در هر حال دوباره تبدیل شود؟</translation>
    </message>
    <message>
        <source>Convert it again anyway</source>
        <translation>در هر حال دوباره تبدیل شود</translation>
    </message>
    <message>
        <source>Turn it back into ordinary text</source>
        <translation>برگرداندن به متن عادی</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is converted for devices without right-to-left support; modern players and editors show it reversed and broken.

Turn it back into ordinary text? The file is replaced by its ordinary text.</source>
        <translation>فایل «%1» برای دستگاه‌هایی تبدیل شده است که راست‌به‌چپ را پشتیبانی نمی‌کنند؛ پخش‌کننده‌ها و ویرایشگرهای امروزی آن را برعکس و به‌هم‌ریخته نشان می‌دهند.

به متن عادی برگردانده شود؟ متن عادی جای این فایل را می‌گیرد.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is ordinary text again.</source>
        <translation>فایل «%1» دوباره متن عادی شد.</translation>
    </message>
    <message>
        <source>The ordinary text of &quot;%1&quot; is in &quot;%2&quot;.</source>
        <translation>متن عادیِ «%1» در «%2» است.</translation>
    </message>
    <message>
        <source>The converted file was kept as &quot;%1&quot;.</source>
        <translation>فایل تبدیل‌شده با نام «%1» به عنوان نسخهٔ پشتیبان نگه داشته شد.</translation>
    </message>
    <message>
        <source>Lines that could not be turned back with certainty were kept as they were: %1.</source>
        <translation>سطرهایی که با اطمینان برگردانده نشدند، همان‌طور که بودند ماندند: %1.</translation>
    </message>
    <message>
        <source>The file it replaced was kept as &quot;%1&quot;.</source>
        <translation>فایلی که متن عادی جای آن را گرفت، با نام «%1» به عنوان نسخهٔ پشتیبان نگه داشته شد.</translation>
    </message>
    <message>
        <source>The newest backup of &quot;%1&quot;, &quot;%2&quot;, holds converted text; &quot;%3&quot; holds its ordinary text.

Which one should be put back?</source>
        <translation>تازه‌ترین نسخهٔ پشتیبان فایل «%1»، یعنی «%2»، متن تبدیل‌شده است؛ «%3» متن عادی آن است.

کدام برگردانده شود؟</translation>
    </message>
    <message>
        <source>The ordinary text</source>
        <translation>متن عادی</translation>
    </message>
    <message>
        <source>The converted text</source>
        <translation>متن تبدیل‌شده</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the last change, from &quot;%2&quot;: converted text, for devices without right-to-left support.</source>
        <translation>فایل «%1» از روی «%2» به حالت پیش از آخرین تغییر برگشت: متن تبدیل‌شده، برای دستگاه‌هایی که راست‌به‌چپ نمی‌نویسند.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the conversion, from &quot;%2&quot;: ordinary text.</source>
        <translation>فایل «%1» از روی «%2» به حالت پیش از تبدیل برگشت: متن عادی.</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>نمایش روی:</translation>
    </message>
    <message>
        <source>The screen the subtitle is for</source>
        <translation>نمایشگری که زیرنویس برای آن است</translation>
    </message>
    <message>
        <source>%1 line(s) of &quot;%2&quot; cannot be arranged to show right without direction marks (a number at the start of a right-to-left line, for one) and may show out of order; choose the screen &quot;%3&quot; to write them right.</source>
        <translation>در فایل «%2»، %1 سطر را نمی‌شد بی نشانهٔ جهت طوری چید که درست نشان داده شود (مثلاً سطر راست‌به‌چپی که با عدد شروع می‌شود) و ممکن است به‌هم‌ریخته نشان داده شود؛ برای درست نوشتن آن‌ها، در «نمایش روی» گزینهٔ «%3» را انتخاب کنید.</translation>
    </message>
</context>
<context>
    <name>velorin::TargetText</name>
    <message>
        <source>For TVs and set-top boxes</source>
        <translation>برای تلویزیون‌ها و گیرنده‌ها</translation>
    </message>
    <message>
        <source>For players (Plex, Jellyfin, Kodi, phones)</source>
        <translation>برای پخش‌کننده‌ها (⁦Plex⁩، ⁦Jellyfin⁩، ⁦Kodi⁩، گوشی)</translation>
    </message>
    <message>
        <source>Traditional (players without direction marks)</source>
        <translation>سنتی (پخش‌کننده‌های بی نشانهٔ جهت)</translation>
    </message>
    <message>
        <source>Plain text for editors</source>
        <translation>متن ساده برای ویرایشگرها</translation>
    </message>
    <message>
        <source>For old TVs, set-top boxes, car screens and USB or DVD players that show Persian letters apart or backwards. The two check boxes choose the finer form.</source>
        <translation>برای تلویزیون‌های قدیمی، گیرنده‌های دیجیتال، نمایشگر خودرو و پخش‌کننده‌های ⁦USB⁩ و ⁦DVD⁩ که حروف فارسی را جدا یا برعکس نشان می‌دهند. دو گزینهٔ تیک‌دار، شکل دقیق‌ترِ آن را انتخاب می‌کنند.</translation>
    </message>
    <message>
        <source>For Plex, Jellyfin, Emby, Kodi, VLC, mpv, Android TV, Chromecast, Apple TV, phones and the apps of smart TVs: ordinary text with direction marks, so that full stops and dashes land on the right side.</source>
        <translation>برای ⁦Plex⁩، ⁦Jellyfin⁩، ⁦Emby⁩، ⁦Kodi⁩، ⁦VLC⁩، ⁦mpv⁩، ⁦Android TV⁩، ⁦Chromecast⁩، ⁦Apple TV⁩، گوشی‌ها و برنامه‌های تلویزیون‌های هوشمند: متن عادی با نشانه‌های جهت، تا نقطه و خط تیره سر جای خود بیایند.</translation>
    </message>
    <message>
        <source>For a player that shows direction marks as boxes or drops them: ordinary text with the full stop at the start of the line and the dialogue dash at its end, as many subtitles are written by hand.</source>
        <translation>برای پخش‌کننده‌ای که نشانه‌های جهت را مربع نشان می‌دهد یا دور می‌ریزد: متن عادی با نقطه در آغاز سطر و خط تیرهٔ گفت‌وگو در پایان آن، همان‌طور که بسیاری از زیرنویس‌ها با دست نوشته می‌شوند.</translation>
    </message>
    <message>
        <source>For editing and translating, and for players that write right to left: ordinary text with no marks.</source>
        <translation>برای ویرایش و ترجمه، و برای پخش‌کننده‌هایی که راست‌به‌چپ می‌نویسند: متن عادی بی هیچ نشانه‌ای.</translation>
    </message>
    <message>
        <source>This file holds no Persian or Arabic text.</source>
        <translation>در این فایل متن فارسی یا عربی نیست.</translation>
    </message>
    <message>
        <source>This file is made for TVs without Persian support.</source>
        <translation>این فایل برای تلویزیون‌هایی ساخته شده است که فارسی را نمی‌شناسند.</translation>
    </message>
    <message>
        <source>This file is made for players: its lines carry direction marks.</source>
        <translation>این فایل برای پخش‌کننده‌ها ساخته شده است: سطرهایش نشانهٔ جهت دارند.</translation>
    </message>
    <message>
        <source>This file is written the traditional way, for players without direction marks.</source>
        <translation>این فایل به روش سنتی نوشته شده است، برای پخش‌کننده‌های بی نشانهٔ جهت.</translation>
    </message>
    <message>
        <source>This file holds plain text, as editors write it.</source>
        <translation>این فایل متن ساده است، همان‌طور که ویرایشگرها می‌نویسند.</translation>
    </message>
    <message>
        <source>(%1 of its %2 lines; the others are read one by one.)</source>
        <translation>(%1 سطر از %2 سطر؛ بقیه یکی‌یکی خوانده می‌شوند.)</translation>
    </message>
</context>
</TS>
