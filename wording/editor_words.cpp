#include "editor/editor_phrases.h"
#include "wording/patterns.h"

namespace zantle {

QString Pattern(EditorPhrase id) {
  switch (id) {
    case EditorPhrase::Then:
      return QStringLiteral("%1%2");
    case EditorPhrase::TwoLines:
      return QStringLiteral(
          "%1\n"
          "%2");
    case EditorPhrase::Cancel:
      return QStringLiteral("キャンセル");
    case EditorPhrase::ReadErrorTitle:
      return QStringLiteral("読み込みエラー");
    case EditorPhrase::SaveErrorTitle:
      return QStringLiteral("保存エラー");
    case EditorPhrase::NamedCaption:
      return QStringLiteral("Zantle - %1");
    case EditorPhrase::ReadOnlyCaption:
      return QStringLiteral("Zantle - %1（読み取り専用）");
    case EditorPhrase::SaveChangesTitle:
      return QStringLiteral("保存確認");
    case EditorPhrase::SaveChangesText:
      return QStringLiteral("ペイントは変更されています。保存しますか？");
    case EditorPhrase::DiscardCanvasTitle:
      return QStringLiteral("描画の確認");
    case EditorPhrase::DiscardCanvasText:
      return QStringLiteral(
          "描画ウインドウの絵は、まだどの矢印にもSETされていません。\n"
          "破棄して続けますか？");
    case EditorPhrase::DiscardAndGoOn:
      return QStringLiteral("破棄して続ける(&D)");
    case EditorPhrase::TemplateUnreadable:
      return QStringLiteral(
          "空のカードのひな形「%1」を読み込めませんでした。\n"
          "%2");
    case EditorPhrase::BlankCardUnreadable:
      return QStringLiteral(
          "空のカードイメージを読み込めませんでした。\n"
          "%1");
    case EditorPhrase::SignedCardTitle:
      return QStringLiteral("PSP・Vita のカード");
    case EditorPhrase::SignedCardText:
      return QStringLiteral(
          "PSP・Vita のカードは本体の署名付きのため、"
          "書き換えると本体で使えなくなります。\n"
          "元のファイルはそのままにして、別のファイルに保存します。");
    case EditorPhrase::CannotRead:
      return QStringLiteral(
          "「%1」を読み込めませんでした。\n"
          "%2");
    case EditorPhrase::CannotSaveTo:
      return QStringLiteral(
          "「%1」に保存できませんでした。\n"
          "%2");
    case EditorPhrase::SignedSourceKept:
      return QStringLiteral("元の PSP・Vita のカードは書き換えません。別の名前を付けてください。");
    case EditorPhrase::SignedFormatRefused:
      return QStringLiteral("PSP・Vita 形式（.VMP）では保存できません。別の形式を選んでください。");
    case EditorPhrase::NameNotUtf8:
      return QStringLiteral("ファイル名が UTF-8 ではないため、このままの名前では開けません。");
    case EditorPhrase::NoPaintSaveInImage:
      return QStringLiteral("カードイメージにペイントデータがありません。");
    case EditorPhrase::NoPaintSaveNewPaint:
      return QStringLiteral(
          "ペイントデータが見つかりませんでした。\n"
          "新規にペイントを作成します。");
    case EditorPhrase::ChangedCardTitle:
      return QStringLiteral("カードの変更");
    case EditorPhrase::ChangedCardText:
      return QStringLiteral(
          "「%1」は、ほかのプログラムによって変更されています。\n"
          "%2\n"
          "上書き保存すると、ほかのプログラムの変更は失われます。");
    case EditorPhrase::OverwriteSave:
      return QStringLiteral("上書き保存(&O)");
    case EditorPhrase::SaveUnderAnotherName:
      return QStringLiteral("別の名前で保存(&A)");
    case EditorPhrase::FileSizeTitle:
      return QStringLiteral("ファイルの大きさ");
    case EditorPhrase::ShorteningText:
      return QStringLiteral(
          "「%1」は %2 バイトのファイルで、\n"
          "カード 1 枚分（%3 バイト）より長くなっています。\n"
          "上書き保存すると、カードの後ろの %4 バイトは失われます。");
    case EditorPhrase::SaveCardPartOnly:
      return QStringLiteral("カード部分だけを保存する(&T)");
    case EditorPhrase::SlotClashTitle:
      return QStringLiteral("矢印の変更");
    case EditorPhrase::SlotClashText:
      return QStringLiteral(
          "「%1」の矢印%2は、ほかのプログラムとこのエディターの両方で変更されています。"
          "\n"
          "どちらの絵をカードに残しますか？");
    case EditorPhrase::WriteEditorPicture:
      return QStringLiteral("エディターの絵を書き込む(&E)");
    case EditorPhrase::KeepCardPicture:
      return QStringLiteral("カードの絵を残す(&K)");
    case EditorPhrase::PaintSaveAdded:
      return QStringLiteral(
          "ブロック %1 にペイントデータを追加しました（保存するとカードに書き込まれます）。");
    case EditorPhrase::SignedCardReadOnly:
      return QStringLiteral(
          "PSP・Vita のカードは読み取り専用です。保存は生のカードイメージ（.mcd）"
          "として別のファイルに行います。");
    case EditorPhrase::SavedIntoBlock:
      return QStringLiteral("「%1」のブロック %2 にペイントデータを保存しました。");
    case EditorPhrase::SavedMerged:
      return QStringLiteral("矢印ごとにまとめて保存しました。カードから取り込んだ矢印: %1 個");
    case EditorPhrase::Saved:
      return QStringLiteral("「%1」に保存しました。");
    case EditorPhrase::AdapterTitle:
      return QStringLiteral("カードアダプター");
    case EditorPhrase::ReadingCard:
      return QStringLiteral("カードを読み込んでいます (%1)…");
    case EditorPhrase::CannotReadCardIn:
      return QStringLiteral("「%1」のカードを読み込めませんでした。");
    case EditorPhrase::ReadFromAdapter:
      return QStringLiteral("%1 からカードを読み込みました。");
    case EditorPhrase::CheckingCard:
      return QStringLiteral("カードを確かめています (%1)…");
    case EditorPhrase::CannotSaveToAdapter:
      return QStringLiteral("%1 に保存できませんでした。");
    case EditorPhrase::AdapterCardChanged:
      return QStringLiteral(
          "%1 のカードは、読み込んだ後に変更されています。\n"
          "ペイントデータの場所かディレクトリが変わっています。\n"
          "上書き保存すると、その変更は失われます。");
    case EditorPhrase::WritingCard:
      return QStringLiteral("カードに書き込んでいます (%1)…");
    case EditorPhrase::WriteStopped:
      return QStringLiteral("%1 への書き込みが途中で止まりました。");
    case EditorPhrase::FramesWritten:
      return QStringLiteral("書き込み済み (確認済み) のフレーム: %1");
    case EditorPhrase::FrameMaybeHalf:
      return QStringLiteral("途中かもしれないフレーム: %1");
    case EditorPhrase::FramesLeft:
      return QStringLiteral("まだ書き込んでいないフレーム: %1");
    case EditorPhrase::SaveAgainForRest:
      return QStringLiteral("もう一度保存すると残りを書き込みます。");
    case EditorPhrase::OnlyArrowsWritten:
      return QStringLiteral("カードがほかで変更されていたため、矢印の絵だけを書き込みました。");
    case EditorPhrase::AdapterSaved:
      return QStringLiteral("%1 に %2 フレームを書き込み、読み返して確かめました。");
    case EditorPhrase::AddTitle:
      return QStringLiteral("ペイントデータの追加");
    case EditorPhrase::SaveLine:
      return QStringLiteral("・%1（ブロック %2）");
    case EditorPhrase::DeletedSave:
      return QStringLiteral("削除済みのセーブ（ブロック %1）");
    case EditorPhrase::DeletedSaveNamed:
      return QStringLiteral("削除済みのセーブ「%1」（ブロック %2）");
    case EditorPhrase::NoPaintSaveIn:
      return QStringLiteral(
          "「%1」にはペイントデータがありません。\n"
          "%2");
    case EditorPhrase::AddToCard:
      return QStringLiteral("カードに追加する(&A)");
    case EditorPhrase::OpenAsNewPaint:
      return QStringLiteral("新規ペイントとして開く(&N)");
    case EditorPhrase::FreeBlockOffer:
      return QStringLiteral(
          "空きブロック %1 に新しいペイントデータを追加できます。"
          "カードのほかのセーブはそのまま残ります。\n"
          "ファイルは保存するまで変わりません。");
    case EditorPhrase::DeletedBlockOffer:
      return QStringLiteral(
          "空きブロックがありません。追加すると%1を上書きし、"
          "そのセーブは復元できなくなります。");
    case EditorPhrase::OverwriteAndAdd:
      return QStringLiteral("上書きして追加する(&A)");
    case EditorPhrase::NoBlockToAdd:
      return QStringLiteral(
          "空きブロックがないため、"
          "追加できません（%1 ブロックを次のセーブが使っています）。\n"
          "%2");
    case EditorPhrase::NoBlockForSaving:
      return QStringLiteral(
          "「%1」には空きブロックがないため、"
          "ペイントデータを追加できません（%2 ブロックを次のセーブが使っています）。\n"
          "%3");
    case EditorPhrase::DeletedBlockForSaving:
      return QStringLiteral(
          "「%1」には空きブロックがありません。\n"
          "追加すると%2を上書きし、そのセーブは復元できなくなります。");
    case EditorPhrase::CardOfSavesTitle:
      return QStringLiteral("カードの上書き確認");
    case EditorPhrase::CardOfSavesText:
      return QStringLiteral(
          "「%1」はメモリーカードで、次のセーブが入っています。\n"
          "%2\n"
          "上書きすると、これらのセーブはすべて失われます。カードに追加すれば、"
          "どのセーブも残ります。");
    case EditorPhrase::AddToThatCard:
      return QStringLiteral("そのカードに追加する(&A)");
    case EditorPhrase::OverwriteCard:
      return QStringLiteral("上書きする(&O)");
    case EditorPhrase::SignedCardNotWritable:
      return QStringLiteral("「%1」は PSP・Vita のカードのため、書き換えられません。");
    case EditorPhrase::RawContainer:
      return QStringLiteral("ヘッダーのないカードイメージ");
    case EditorPhrase::DexDriveContainer:
      return QStringLiteral("DexDrive 形式");
    case EditorPhrase::VgsContainer:
      return QStringLiteral("VGS 形式");
    case EditorPhrase::PspVitaContainer:
      return QStringLiteral("PSP・Vita 形式");
    case EditorPhrase::OtherPaintSaveMade:
      return QStringLiteral("ほかのプログラムがペイントデータを作っています。");
    case EditorPhrase::AddedBlockTaken:
      return QStringLiteral(
          "ペイントデータを追加したブロック %1 が、ほかのセーブに使われています。");
    case EditorPhrase::FileGone:
      return QStringLiteral("ファイルがなくなっています。");
    case EditorPhrase::FileUnreadable:
      return QStringLiteral("ファイルを読み込めません。%1");
    case EditorPhrase::ContainerChanged:
      return QStringLiteral("ファイルの形式が「%1」から「%2」に変わっています。");
    case EditorPhrase::FileShort:
      return QStringLiteral(
          "ファイルが %1 バイトしかありません（カード 1 枚分は %2 バイトです）。");
    case EditorPhrase::PaintSaveMoved:
      return QStringLiteral("ペイントデータの場所がブロック %1 からブロック %2 に変わっています。");
    case EditorPhrase::PaintSaveRewritten:
      return QStringLiteral("ペイントデータが削除されたか、書き換えられています。");
    case EditorPhrase::PaintSaveGone:
      return QStringLiteral("ペイントデータがなくなっています。");
    case EditorPhrase::PaintSaveRenamed:
      return QStringLiteral("ペイントデータの名前が変わっています。");
    case EditorPhrase::ChangedWillMerge:
      return QStringLiteral(
          "ほかのプログラムが「%1」を変更しました。保存時に矢印ごとにまとめます。");
    case EditorPhrase::ChangedWillAsk:
      return QStringLiteral("ほかのプログラムが「%1」を変更しました。保存時に確認します。");
    case EditorPhrase::CardFileGone:
      return QStringLiteral("「%1」が削除か移動されました。次の保存では保存先を選びます。");
    case EditorPhrase::CardReadAgain:
      return QStringLiteral("ほかのプログラムが「%1」を変更したため、読み込み直しました。");
    case EditorPhrase::HelpFileMissing:
      return QStringLiteral("ヘルプファイル %1 が見つかりません。");
    case EditorPhrase::HelpFileUnreadable:
      return QStringLiteral("ヘルプファイル %1 を読み込めません。");
    case EditorPhrase::ExportWouldReplace:
      return QStringLiteral(
          "%1 は %2 画像ではないので、"
          "上書きしません（カードファイルなどを守るためです）。"
          "別の名前を指定してください。");
    case EditorPhrase::PictureFileTooLarge:
      return QStringLiteral("画像ファイルが大きすぎます（16 MB まで）。");
    case EditorPhrase::LeftButton:
      return QStringLiteral("左ボタン");
    case EditorPhrase::RightButton:
      return QStringLiteral("右ボタン");
    case EditorPhrase::CodeNotForPens:
      return QStringLiteral("この点の色番号 %1 はペンには使えません。%2の色はそのままです。");
    case EditorPhrase::PenColourPicked:
      return QStringLiteral("%1の色を取得しました: %2");
    case EditorPhrase::PensSwapped:
      return QStringLiteral("左右のボタンの色を入れ替えました。");
    case EditorPhrase::PenColour:
      return QStringLiteral("%1の色: %2");
    case EditorPhrase::RecoveryDamaged:
      return QStringLiteral("ファイルが壊れています。");
    case EditorPhrase::NotARecoveryFile:
      return QStringLiteral("Zantle の復元用ファイルではありません。");
    case EditorPhrase::RecoveryVersionUnknown:
      return QStringLiteral("この版の Zantle では読めない形式です。");
    case EditorPhrase::RecoveryTooLarge:
      return QStringLiteral("ファイルが大きすぎます（復元用ファイルは %1 バイトまでです）。");
    case EditorPhrase::RecoveryErrorTitle:
      return QStringLiteral("復元エラー");
    case EditorPhrase::RecoveryUnrestorable:
      return QStringLiteral("保存されていない作業の復元用ファイル「%1」を復元できません。%2");
    case EditorPhrase::RecoveryFileDeleted:
      return QStringLiteral("このファイルは削除しました。");
    case EditorPhrase::RecoveryFileMoved:
      return QStringLiteral("このファイルは「%1」に移しました。");
    case EditorPhrase::NewPaintName:
      return QStringLiteral("新規ペイントデータ");
    case EditorPhrase::RecoveryQuestionTitle:
      return QStringLiteral("復元確認");
    case EditorPhrase::RecoveryQuestionText:
      return QStringLiteral(
          "「%1」の保存されていない作業が残っています（%2）。\n"
          "作業を復元しますか？");
    case EditorPhrase::Restored:
      return QStringLiteral("保存されていなかった作業を復元しました（%1 の状態）。");
    case EditorPhrase::WindowScaleNote:
      return QStringLiteral("ウインドウを %1% の大きさで表示します。");
    case EditorPhrase::PreviewActualSize:
      return QStringLiteral("プレビューを等倍で表示します。");
    case EditorPhrase::PreviewZoomed:
      return QStringLiteral("プレビューを %1 倍の大きさで表示します。");
    case EditorPhrase::SettingsNotKept:
      return QStringLiteral(
          "設定ファイル %1 に書き込めないため、この設定は次回の起動には残りません。");
    case EditorPhrase::ToolKeyHelp:
      return QStringLiteral("（%1キー）");
    case EditorPhrase::FreehandHelp:
      return QStringLiteral("自由描画: マウスの描く軌跡どおりに描画します。");
    case EditorPhrase::LineHelp:
      return QStringLiteral("直線: 始点・終点をドラッグで指定し、直線を描画します。");
    case EditorPhrase::UndoHelp:
      return QStringLiteral("やり直し: 直前の動作を取り消します。");
    case EditorPhrase::RectangleHelp:
      return QStringLiteral("矩形: 始点・終点をドラッグで指定し、矩形を描画します。");
    case EditorPhrase::FilledRectangleHelp:
      return QStringLiteral(
          "矩形(塗りつぶし): 始点・終点をドラッグで指定し、"
          "中の塗りつぶされた矩形を描画します。");
    case EditorPhrase::GetHelp:
      return QStringLiteral("GET: クリックで矢印一覧から描画ウインドウにデータを複写します。");
    case EditorPhrase::CircleHelp:
      return QStringLiteral("円: 中心と半径をドラッグで指定し、円を描きます。");
    case EditorPhrase::FilledCircleHelp:
      return QStringLiteral(
          "円(塗りつぶし): 中心と半径をドラッグで指定し、"
          "中の塗りつぶされた円を描きます。");
    case EditorPhrase::SetHelp:
      return QStringLiteral("SET: クリックで描画ウインドウから矢印一覧にデータを複写します。");
    case EditorPhrase::FillHelp:
      return QStringLiteral("塗りつぶし: クリックした部分を塗りつぶします。");
    case EditorPhrase::GridHelp:
      return QStringLiteral("グリッド表示／非表示: グリッド表示のON/OFFを切り替えます。");
    case EditorPhrase::PreviewHelp:
      return QStringLiteral("プレビュー: 作った矢印をアニメーションさせ、実際の動作を確認します。");
    case EditorPhrase::RotateLeftHelp:
      return QStringLiteral("左90°回転: 描画ウインドウ内の矢印を左に90°回転させます。");
    case EditorPhrase::RotateHalfHelp:
      return QStringLiteral("180°回転: 描画ウインドウ内の矢印を180°回転させます。");
    case EditorPhrase::RotateRightHelp:
      return QStringLiteral("右90°回転: 描画ウインドウ内の矢印を右に90°回転させます。");
    case EditorPhrase::CopyHelp:
      return QStringLiteral(
          "コピー: 選択範囲（なければキャンバス）を画像としてクリップボードに入れます。");
    case EditorPhrase::PasteHelp:
      return QStringLiteral(
          "貼り付け: クリップボードの画像を、"
          "近いエディタの色にしてキャンバスに取り込みます。"
          "小さい画像はマウスの位置に浮かせて置き、動かしてから確定できます。");
    case EditorPhrase::ImportImageHelp:
      return QStringLiteral("画像を読み込む: PNG・GIF・BMP の画像をキャンバスに取り込みます。");
    case EditorPhrase::ExportImageHelp:
      return QStringLiteral("画像として書き出す: キャンバスか8つの矢印を PNG に書き出します。");
    case EditorPhrase::SelectHelp:
      return QStringLiteral(
          "範囲選択: ドラッグで四角い範囲を選び、"
          "中をドラッグするか矢印キーで動かします。Enterキーで確定、"
          "Escキーで取り消します。");
    case EditorPhrase::DeleteSelectionHelp:
      return QStringLiteral("選択範囲を消去: 選択範囲を透明色にします。");
    case EditorPhrase::MirrorLeftRightHelp:
      return QStringLiteral("左右対称に描く: 中央の縦線で折り返した位置にも描きます。");
    case EditorPhrase::MirrorTopBottomHelp:
      return QStringLiteral("上下対称に描く: 中央の横線で折り返した位置にも描きます。");
    case EditorPhrase::FourDirectionsHelp:
      return QStringLiteral(
          "4方向を作成: キャンバスの絵の向きを選んで回転させ、"
          "同じプレイヤーの4つの矢印に書き込みます。");
    case EditorPhrase::Copy1PTo2PHelp:
      return QStringLiteral("1Pの矢印を2Pにコピー: 1Pの4つの矢印を2Pの同じ向きに書き込みます。");
    case EditorPhrase::Copy2PTo1PHelp:
      return QStringLiteral("2Pの矢印を1Pにコピー: 2Pの4つの矢印を1Pの同じ向きに書き込みます。");
    case EditorPhrase::RevertSelectedHelp:
      return QStringLiteral(
          "選択中の矢印をカードの内容に戻す: 印の付いた矢印を、"
          "最後に読み込んだか保存したときの絵に戻します。");
    case EditorPhrase::RevertAllHelp:
      return QStringLiteral(
          "すべての矢印をカードの内容に戻す: 8つの矢印を、"
          "最後に読み込んだか保存したときの絵に戻します。");
    case EditorPhrase::LiveViewHelp:
      return QStringLiteral(
          "キャンバスをゲームと同じ動きで表示する小さなウインドウを開きます。"
          "描くとすぐに反映されます。");
    case EditorPhrase::GameColoursHelp:
      return QStringLiteral(
          "キャンバスとパレットを、ゲームでの色（点滅と流れる虹色）で表示します。");
    case EditorPhrase::RainbowBrushHelp:
      return QStringLiteral(
          "自由描画と直線で、描いた順に虹色を並べます（左ボタンは5→13、右ボタンは13→5）"
          "。");
    case EditorPhrase::ExportAnimationHelp:
      return QStringLiteral("8つの矢印のプレビューをアニメーションGIFとして書き出します。");
    case EditorPhrase::RainbowSwatchHelp:
      return QStringLiteral("%1 - ゲームでは5→13の向きに虹色が流れます。");
    case EditorPhrase::SymmetryBothHelp:
      return QStringLiteral("（上下左右対称: 軸は中央の縦横の線）");
    case EditorPhrase::SymmetryLeftRightHelp:
      return QStringLiteral("（左右対称: 軸は中央の縦線）");
    case EditorPhrase::SymmetryTopBottomHelp:
      return QStringLiteral("（上下対称: 軸は中央の横線）");
    case EditorPhrase::WindowHover:
      return QStringLiteral("ヘルプを表示するにはF1キーを押してください。");
    case EditorPhrase::ToolBoxHover:
      return QStringLiteral("クリックでツールを選択できます。");
    case EditorPhrase::PaletteHover:
      return QStringLiteral("ボタンクリックで色を選択できます。");
    case EditorPhrase::CursorHover:
      return QStringLiteral("カーソルの座標が表示されます。");
    case EditorPhrase::DrawHover:
      return QStringLiteral("ボタンクリックで描画できます。%1");
    case EditorPhrase::ArrowListGetHover:
      return QStringLiteral("クリックでGETできます。");
    case EditorPhrase::ArrowListSetHover:
      return QStringLiteral("クリックでSETできます。");
    case EditorPhrase::ArrowListHover:
      return QStringLiteral("ダブルクリックでGETできます。");
  }
  return {};
}

}  // namespace zantle
