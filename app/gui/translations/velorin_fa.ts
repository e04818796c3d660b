<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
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
</context>
<context>
    <name>velorin::TForm1</name>
    <message>
        <source>subtitle is not exist</source>
        <translation>زیرنویس وجود ندارد</translation>
    </message>
    <message>
        <source>تبديل زيرنويس فارسي در بعضي از دستگاه ها(يونيکد)</source>
        <translation>تبديل زيرنويس فارسي در بعضي از دستگاه ها(يونيکد)</translation>
    </message>
    <message>
        <source>1-Open</source>
        <translation>۱- باز کردن</translation>
    </message>
    <message>
        <source>2-Convert</source>
        <translation>۲- تبدیل</translation>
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
        <source>Subtitles(*.srt)</source>
        <translation>زیرنویس‌ها(*.srt)</translation>
    </message>
    <message>
        <source>Ticked: the original subtitle is not kept. Unticked: the file being replaced is kept as &lt;file&gt;.bak beside it.</source>
        <translation>تیک‌خورده: زیرنویس اصلی نگه داشته نمی‌شود. بدون تیک: فایلی که جایگزین می‌شود با نام &lt;file&gt;.bak کنار آن نگه داشته می‌شود.</translation>
    </message>
    <message>
        <source>Restore the original (from .bak)</source>
        <translation>بازگرداندن فایل اصلی (از .bak)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already converted. Converting it again would garble it.

Convert it again anyway?</source>
        <translation>«%1» قبلاً تبدیل شده است. تبدیل دوباره آن را به‌هم می‌ریزد.

با این حال دوباره تبدیل شود؟</translation>
    </message>
    <message>
        <source>%1: already converted</source>
        <translation>%1: قبلاً تبدیل شده</translation>
    </message>
    <message>
        <source>These files were left alone:
%1</source>
        <translation>این فایل‌ها دست‌نخورده ماندند:
%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back as it was before the conversion.</source>
        <translation>«%1» به حالت پیش از تبدیل برگشت.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of &quot;%1&quot; looked like timing lines but were not recognised (expected &quot;00:00:01,000 --&gt; 00:00:04,000&quot;); their cues were left out.</source>
        <translation>
            <numerusform>%Ln سطر از «%1» شبیه سطر زمان‌بندی بود ولی شناخته نشد (قالب درست: «00:00:01,000 --&gt; 00:00:04,000»)؛ زیرنویس‌های آن‌ها کنار گذاشته شد.</numerusform>
        </translation>
    </message>
</context>
</TS>
